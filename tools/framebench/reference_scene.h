#pragma once

namespace reef::framebench {

/// Puts a standard load in the place of a running round's sea, under the same interface: a fixed view of about
/// 60,000 triangles of fogged ground, 150 fish and 300 particles.
void BuildReferenceScene();

}  // namespace reef::framebench
