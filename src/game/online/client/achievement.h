#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/services/json.h"
#include "engine/services/social.h"

namespace reef {

class Texture;

/// A goal with the signed-in user's progress towards it; it is its own description.
class Achievement : public SocialAchievement {
public:
    std::string description;
    /// How many times it was completed.
    int finished = 0;
    /// In whole per cent.
    int progress = 0;
    /// The server sends none.
    std::shared_ptr<Texture> image;

    double percentCompleted() const override { return progress * 0.01; }
    void SetPercentCompleted(double fraction);
    bool completed() const override { return progress > 99; }
    int points() const { return progress; }
    bool hidden() const { return false; }
    DateTime lastReportedDate() const { return {}; }
    const std::string& achievedDescription() const { return title; }
    const std::string& unachievedDescription() const { return title; }

    /// Below, at or above 0 as `a` sorts before, with or after `b`: by numeric id, then by progress.
    static int Compare(const Achievement& a, const Achievement& b);

    void ReportProgress(DoneCallback callback) const override;
    void FromJson(std::string_view text) { FromHashtable(Json::Parse(text)); }
    virtual void FromHashtable(const Json& table);
};

}  // namespace reef
