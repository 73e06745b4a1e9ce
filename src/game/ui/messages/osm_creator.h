#pragma once

#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace reef {

/// Builds outlined messages on a panel, without a template.
class OSMCreator : public Component {
public:
    Ref<GameObject> Panel;
    /// Looks the panel up by `PathToPanel` instead: an object's name, then the names below it, parted by slashes.
    bool UsePath = false;
    std::string PathToPanel;
    std::string MessageText;
    /// Not used: all text is set in one family.
    std::string Font;
    int FontSize = 14;
    reef::FontStyle FontStyle = reef::FontStyle::Normal;
    reef::Color Color = reef::Color::white;
    reef::Color OutlineColor = reef::Color::black;
    Vector2 OutlineSize{5, -5};
    /// On a screen 1080 pixels high.
    int MessageHeight = 96;
    int MessageWidth = 300;
    /// Per cent.
    int m_horizontalArea = 75;
    int m_verticalArea = 75;
    Ref<GameObject> parent;
    /// Half the width of the screen.
    float centerScreen = 0;

    int HorizontalArea() const { return m_horizontalArea; }
    int VerticalArea() const { return m_verticalArea; }

    void CreateMessage(Vector2 position);
    void RandomLocationMessage();
    void GetScreenBounds();

    DESCRIBE(OSMCreator,
             FIELDS(Panel, UsePath, PathToPanel, MessageText, Font, FontSize, FontStyle, Color, OutlineColor,
                    OutlineSize, MessageHeight, MessageWidth, m_horizontalArea, m_verticalArea),
             AT_LEAST(MessageHeight, 0), AT_LEAST(MessageWidth, 0), BETWEEN(m_horizontalArea, 0, 100),
             BETWEEN(m_verticalArea, 0, 100), STATE(parent, centerScreen),
             OPERATIONS(CreateMessage, RandomLocationMessage, GetScreenBounds), AT_LEAST(FontSize, 0),
             AT_LEAST(OutlineSize, 0))

private:
    void Started() override;

    void AddLabel(GameObject& message) const;
};

}  // namespace reef
