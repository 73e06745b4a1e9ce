/*
 * Finds the object named BGMPlayer once, at start, and keeps it for KillBGM to destroy later.
 */
#include "game/audio/bgm_watcher.h"

namespace reef {

REGISTER(BGMWatcher)

void BGMWatcher::Started() { BGMObject = FindObjectNamed("BGMPlayer"); }

}  // namespace reef
