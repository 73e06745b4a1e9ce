#pragma once

#include "engine/render/camera.h"

namespace reef {

class Text;

/// Groups the digits of the number on the label of its object, just before the camera on that object draws.
class NumberFormatter : public Component, public CameraListener {
public:
    Ref<Text> textField;

    DESCRIBE(NumberFormatter, STATE(textField))

protected:
    NumberFormatter() = default;

    /// Nothing for a text that is no such number.
    virtual std::optional<std::string> Reformat(std::string_view text) const = 0;

private:
    void Created() override;
    void BeforeRender() override;
    void AfterRender() override {}
};

/// With two decimals.
class FormatFloatText : public NumberFormatter {
public:
    DESCRIBE(FormatFloatText)

private:
    std::optional<std::string> Reformat(std::string_view text) const override;
};

/// With none.
class FormatIntegerText : public NumberFormatter {
public:
    DESCRIBE(FormatIntegerText)

private:
    std::optional<std::string> Reformat(std::string_view text) const override;
};

}  // namespace reef
