/*
 * Moves the content within its parent, with an offset that grows toward the content's end on
 * either axis. Dragging, wheel, scrollbar and Reveal all end in ScrollTo, which keeps the offset
 * between 0 and the overhang. Late in each frame Glide measures the speed of a drag or lets it run
 * out, and then the scrollbar is brought up to date.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scrollbar.h"

namespace reef {
namespace {

/// The natural logarithm of the factor by which gliding slows down each second.
constexpr float kFriction = 4;
/// In layout units a second.
constexpr float kSlowestGlide = 5;
constexpr float kSmallestHandle = 0.12f;

}  // namespace

REGISTER(ScrollView)

float ScrollView::offset() const {
    if (!content) return 0;
    // Scrolling on moves vertical content up but horizontal content left, hence the sign: an
    // offset of 30 is y = 30 or x = -30.
    return vertical ? content->anchoredPosition().y : -content->anchoredPosition().x;
}

void ScrollView::ScrollTo(float offset) {
    if (!content) return;
    offset = Clamp(offset, 0, Overhang());
    const Vector2 position = content->anchoredPosition();
    content->SetAnchoredPosition(vertical ? Vector2(position.x, offset) : Vector2(-offset, position.y));
}

void ScrollView::Reveal(const RectTransform& widget) {
    const RectTransform& viewport = content->parent();
    const auto inViewport = [&](Vector2 corner) {
        // `vertical` doubles as the index of the axis: 0 for x, 1 for y.
        return viewport.transform().InverseTransformPoint(widget.transform().TransformPoint({corner, 0}))[vertical];
    };
    const float shortOfMin = std::max(0.0f, viewport.rect().min()[vertical] - inViewport(widget.rect().min()));
    const float beyondMax = std::max(0.0f, inViewport(widget.rect().max()) - viewport.rect().max()[vertical]);
    speed = 0;
    // A widget 40 below the viewport has to move up, which adds 40 to the offset; one 40 beyond
    // the right edge also adds 40.
    ScrollTo(offset() + (vertical ? shortOfMin - beyondMax : beyondMax - shortOfMin));
}

void ScrollView::Created() {
    if (!scrollbar) return;
    scrollbar->onValueChanged.AddListener(this, [this](float value) {
        speed = 0;
        // A vertical scrollbar has 1 at the top, where the offset is 0. ShowScrollbar writes
        // `value` directly, so it does not come back through here.
        ScrollTo((vertical ? 1 - value : value) * Overhang());
    });
}

void ScrollView::LateUpdate() {
    if (!content) return;
    Glide();
    if (scrollbar) ShowScrollbar();
}

void ScrollView::Disabled() {
    isDragged = false;
    speed = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    PointerEvent press = event;
    press.position = event.pressPosition;
    isDragged = true;
    // Taken from the press, so the distance moved before the drag began counts too. Pressed at 100
    // with an offset of 30, the grip is 70; at 150 the offset becomes 80.
    grip = Along(press) - offset();
}

void ScrollView::OnDrag(const PointerEvent& event) { ScrollTo(Along(event) - grip); }

void ScrollView::OnWheel(float notches) {
    speed = 0;
    ScrollTo(offset() - notches * wheelStep);
}

float ScrollView::ViewLength() const { return content->parent().rect().size()[vertical]; }

float ScrollView::Overhang() const { return std::max(0.0f, content->rect().size()[vertical] - ViewLength()); }

float ScrollView::Along(const PointerEvent& event) const {
    const Vector2 point = event.PositionIn(*this);
    return vertical ? point.y : -point.x;
}

// Also pulls back content that has shrunk.
void ScrollView::Glide() {
    const float seconds = Clock::realDeltaTime();
    if (isDragged) {
        speed = Lerp(speed, Ratio(offset() - lastOffset, seconds), 0.5f);
    } else {
        // Independent of the frame rate: after a quarter of a second about 37% of the speed is
        // left.
        speed = std::abs(speed) < kSlowestGlide ? 0 : speed * std::exp(-kFriction * seconds);
        ScrollTo(offset() + speed * seconds);
    }
    lastOffset = offset();
}

void ScrollView::ShowScrollbar() {
    const float overhang = Overhang();
    const float fraction = Ratio(offset(), overhang);
    scrollbar->value = vertical ? 1 - fraction : fraction;
    // A view of 300 with an overhang of 900 gives 0.25.
    scrollbar->size = std::max(kSmallestHandle, Ratio(ViewLength(), ViewLength() + overhang));
    if (scrollbar->gameObject().activeSelf() != (overhang >= 1)) scrollbar->gameObject().SetActive(overhang >= 1);
}

}  // namespace reef
