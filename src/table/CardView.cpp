/*
 * Shows a card's picture, flips it between its faces and moves it about the table. SetData picks
 * the sprites and the theme's refresh events repaint them. Each move stops what is running, builds
 * a tween sequence and hands it to RunSequence, which keeps it in a single slot; the refusal shake
 * has a slot of its own. Many moves also raise the card through a shared sorting counter and lower
 * it at the end.
 */
#include "table/CardView.h"

#include <cmath>
#include <typeinfo>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Sprites.h"
#include "engine/time/MainThread.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenShortcuts.h"
#include "platform/MonoUtils.h"
#include "platform/UBus.h"
#include "table/AudioManager.h"
#include "table/CardTableau.h"
#include "table/FlipsTableau.h"

using engine::Sequence;
using engine::Vec2;
using engine::Vec3;

namespace {

void PlaySound(std::string_view name) { AudioManager::Instance()->PlayNewSound(name); }

// The picture on an image, or none when the atlas has no such sprite.
void ShowSprite(engine::GameObject* face, std::string_view path, const std::string& atlas, std::string_view sprite) {
    // A null face, a missing child or a child without an Image changes nothing; a sprite the atlas
    // lacks clears the picture, so the former card's does not stay.
    engine::GameObject* holder = face ? face->Find(path) : nullptr;
    auto* image = holder ? holder->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    const std::string name = atlas + "/" + std::string(sprite);
    image->sprite = engine::Sprites::Get().TryFind(name) ? name : std::string();
}

// The refusal shake: swings along x that shrink by 0.96 per pair, then back to rest.
struct ShakeStep {
    float offset;
    float time;
};
// Offsets count from the rest position, so the first swing covers 10 units in 0.035 s and the next
// 20 units in 0.07 s. Then 10 * 0.96 = 9.6 and 0.07 * 0.96 = 0.0672.
constexpr ShakeStep ShakeSteps[] = {{10, 0.035f},         {-10, 0.07f},          {9.6f, 0.0672f},
                                    {-9.6f, 0.0672f},     {9.216f, 0.064512f},   {-9.216f, 0.064512f},
                                    {0, 0.036864f}};

}  // namespace

void CardView::Awake() {
    UBus::Get().Listen(*this, [this](const UBusEvent& event) {
        if (event.type == UBusEventType::CARD_FRONT_REFRESH) SetCardId(data.Suit, data.Range);
        if (event.type == UBusEventType::CARD_BG_REFRESH) RenderBackground(DataManager::Instance().Theme->CardBackGround);
    });
}

void CardView::SetData(const CardData& value) {
    data = value;
    Suit = value.Suit;
    Range = value.Range;
    _tableau = nullptr;
    _selected = false;
    SetCardId(Suit, Range);
}

void CardView::SetFrontVisable(bool value) {
    if (value == _frontVisiable) return;
    _frontVisiable = value;
    if (!value || !animator) return;
    animator->SetEnabled(true);
    animator->Play("CardOpen");
}

std::string CardView::Name() const {
    // Indexed by the CardRange value without a check, so the order here has to follow the enum.
    static constexpr const char* ranks[] = {"Range_A", "Range_2", "Range_3", "Range_4", "Range_5",
                                            "Range_6", "Range_7", "Range_8", "Range_9", "Range_10",
                                            "Range_J", "Range_Q", "Range_K"};
    return std::string(CardSuitNames[static_cast<int>(data.Suit)]) + "_" + ranks[static_cast<int>(data.Range)];
}

float CardView::Height() const { return transform()->size().y; }

std::vector<CardView*> CardView::RemainingCards() { return _tableau->RemainingCards(this); }

bool CardView::IsLastedInTableau() const { return _tableau && _tableau->LastCard() == this; }

CardArea CardView::cardArea() const {
    const Vec2 size = transform()->size();
    return {transform()->position(), size.x, size.y};
}

const std::string& CardView::CardFrontAtlas() const {
    // One atlas per PokeType is a scene-setup rule; at() turns a short list into a logged error.
    return CardFronts.at(static_cast<std::size_t>(DataManager::Instance().Theme->PokeType));
}

void CardView::SetCardId(CardSuit suit, CardRange range) {
    const std::string sprite = "CARD_" + std::string(CardSuitNames[static_cast<int>(suit)]) + "_" +
                               std::string(CardRangeNames[static_cast<int>(range)]);
    ShowSprite(FrontSide, "CardFront/Background", CardFrontAtlas(), sprite);
    RenderBackground(DataManager::Instance().Theme->CardBackGround);
}

void CardView::RenderBackground(CardBackGround Id) {
    ShowSprite(BackSide, "CardBack", cardBackAtlas, CardBackGroundNames[static_cast<int>(Id)]);
}

void CardView::Reset() {
    _selected = false;
    _tutorial = false;
    TurnClose(false);
    if (animator) {
        // Rebind and the zero-length Update restore the starting pose before the animator goes
        // off. The transform is set afterwards, so a pose that touches it cannot win.
        animator->Rebind();
        animator->Update(0);
        animator->SetEnabled(false);
    }
    transform()->SetLocalEulerAngles({});
    transform()->SetLocalPosition({});
    transform()->SetLocalScale({1, 1, 1});
}

void CardView::ShowFaces(bool front) {
    if (FrontSide) FrontSide->SetActive(front);
    if (BackSide) BackSide->SetActive(!front);
}

// The flag changes at once, while the flip still plays, so IsCanSelected already treats the card
// as face up.
void CardView::TurnOpen(bool animation) {
    _frontVisiable = true;
    if (!animation || !animator) {
        if (animator) animator->SetEnabled(false);
        ShowFaces(true);
        return;
    }
    animator->SetEnabled(true);
    animator->SetBool("Turn", true);
    animator->Play("CardTurn");
    PlaySound("card_flip");
}

void CardView::TurnClose(bool animation) {
    _frontVisiable = false;
    if (animator) {
        animator->SetBool("Open", false);
        animator->SetBool("Turn", false);
    }
    if (animation && animator) {
        animator->SetEnabled(true);
        animator->Play("CardClose");
        PlaySound("card_fold");
    } else {
        if (animator) animator->SetEnabled(false);
        ShowFaces(false);
    }
    if (canvas) canvas->overrideSorting = false;
}

// RemoveCard runs while _tableau still points to the old pile; only then is the pointer replaced.
void CardView::SetCardTableau(Tableau* u) {
    if (_tableau) _tableau->RemoveCard(this);
    _tableau = u;
    _selected = false;
}

// Raising takes the next number of the shared counter. With the counter at 5, a raise gives 6 to
// counter and card; landing sees 6 >= 6 and goes back to 5. A card whose order is above the
// counter lands without lowering it.
void CardView::SetLayout(bool floatUp, bool tutorial) {
    _tutorial = tutorial;
    int& counter = MonoUtils::CanvasSortingLayerId;
    if (floatUp)
        ++counter;
    else if (canvas && counter >= canvas->sortingOrder)
        --counter;
    if (!canvas) return;
    canvas->overrideSorting = floatUp;
    canvas->sortingOrder = counter;
}

// Orders a group without moving the counter: with the counter at 5, indexes 0, 1 and 2 give 5, 6
// and 7.
void CardView::SetLayerOrder(int index) {
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = MonoUtils::CanvasSortingLayerId + index;
}

// Each slot is emptied before Kill, so a callback set off by Kill does not take the old tween for
// the current one. The shake's callback would then return early, which is why the rest position is
// restored here.
void CardView::StopAnimation() {
    if (engine::TweenPtr running = std::exchange(sequence, nullptr)) running->Kill(true);
    if (engine::TweenPtr shake = std::exchange(doShakeSeq, nullptr)) {
        shake->Kill(true);
        transform()->SetAnchoredPosition(ShakeStart);
    }
}

// The callback keeps a raw pointer for comparison alone; a shared one would make the sequence own
// itself. The comparison stops an ended sequence from clearing a newer one, and the slot is
// emptied before `done`, so `done` may start the next move.
void CardView::RunSequence(std::shared_ptr<Sequence> seq, Callback done) {
    const engine::Tween* self = seq.get();
    seq->SetOwner(this);
    seq->OnComplete([this, self, done = std::move(done)] {
        if (sequence.get() == self) sequence = nullptr;
        if (done) done();
    });
    sequence = std::move(seq);
}

void CardView::MoveTo(float target, float duration, Callback callback, bool animation, bool isTutorial) {
    StopAnimation();
    // Anchored positions refer to the card's centre, half a height below its top edge: target -140
    // with height 160 gives y -220.
    const Vec2 destination{0, target - Height() / 2};
    if (!animation) {
        transform()->SetAnchoredPosition(destination);
        transform()->SetLocalScale({1, 1, 1});
        transform()->SetLocalEulerAngles({});
        return;
    }
    Lift();
    auto seq = Sequence::Create();
    seq->Append(engine::DOAnchorPos(transform(), destination, duration))
        .Join(engine::DOScale(transform(), 1.0f, duration))
        .Join(engine::DOLocalRotate(transform(), {}, duration));
    RunSequence(seq, [this, isTutorial, callback = std::move(callback)] {
        if (!isTutorial) Land();
        if (callback) callback();
    });
}

void CardView::MoveTo(Vec2 anchored, float duration, Callback callback, bool animation) {
    Lift();
    StopAnimation();
    // Zero time rather than a direct placement, so Land and the callback still come through the
    // sequence's completion.
    const float time = animation ? duration : 0;
    auto seq = Sequence::Create();
    seq->Append(engine::DOAnchorPos(transform(), anchored, time))
        .Join(engine::DOScale(transform(), 1.0f, time))
        .Join(engine::DOLocalRotate(transform(), {}, time));
    RunSequence(seq, [this, callback = std::move(callback)] {
        Land();
        if (callback) callback();
    });
}

void CardView::MoveTo(Vec3 worldTarget, float duration, Callback callback) {
    Lift();
    StopAnimation();
    auto seq = Sequence::Create();
    seq->Append(engine::DOMove(transform(), worldTarget, duration))
        .Join(engine::DOScale(transform(), 1.0f, duration))
        .Join(engine::DOLocalRotate(transform(), {}, duration));
    RunSequence(seq, [this, callback = std::move(callback)] {
        Land();
        if (callback) callback();
    });
}

void CardView::MoveTo(float target, float deplay, bool visable, bool rotator) {
    engine::MainThread::Get().Post([this, target, visable, rotator] { StartFlight(target, visable, rotator); },
                                   deplay, this);
}

// The angle between the vertical and the path to x 0, in radians; beyond the card's own diagonal
// angle only half the excess counts. From (-300, 0) to y -100 with a 120 by 160 card: atan(300 /
// -100) = -1.249, the limit is atan(120 / 160) = 0.644, so the result is about -0.303, which
// StartFlight turns into +17.3 degrees.
float CardView::FlightTilt(Vec2 from, float destinationY, bool rotator) const {
    if (!rotator) return 0;
    float a = std::atan((0 - from.x) / (destinationY - from.y));
    const Vec2 size = transform()->size();
    const float limit = std::atan(size.x / size.y);
    if (std::fabs(a) > limit) a = (std::fabs(a) - limit) * (a < 0 ? -1.0f : 1.0f) * 0.5f;
    // A card already in place (0 / 0) falls without a tilt.
    return std::isnan(a) ? 0 : a;
}

void CardView::StartFlight(float target, bool visable, bool rotator) {
    Lift();
    StopAnimation();
    const Vec2 from = transform()->anchoredPosition();
    const float destinationY = target - Height() / 2;
    const float tilt = FlightTilt(from, destinationY, rotator);
    auto seq = Sequence::Create();
    // Tilt, scale and move start together; the turn back to level follows the longest of them, so
    // the flight takes 0.22 + 0.06 = 0.28 s.
    seq->Append(engine::DOLocalRotate(transform(), {0, 0, tilt * -engine::Rad2Deg}, 0.02f))
        .Join(engine::DOScale(transform(), 1.0f, 0.06f))
        .Join(engine::DOAnchorPos(transform(), {0, destinationY}, 0.22f))
        .Append(engine::DOLocalRotate(transform(), {}, 0.06f));
    RunSequence(seq, [this, visable] {
        if (visable)
            TurnOpen(true);
        else
            SetFrontVisable(false);
        Land();
    });
}

void CardView::Homing(Vec3 worldTarget, Callback callback) {
    StopAnimation();
    auto seq = Sequence::Create();
    seq->Append(engine::DOMove(transform(), worldTarget, 0.16f)).Join(engine::DOScale(transform(), 1.0f, 0.16f));
    RunSequence(seq, std::move(callback));
}

void CardView::SetSelected(engine::GameObject* exchange) {
    _selected = true;
    // This may put back ShakeStart, which is measured under the old parent, so it has to come
    // before SetParent.
    StopAnimation();
    gameObject()->SetParent(exchange, true);
    auto seq = Sequence::Create();
    seq->Append(engine::DOScale(transform(), 1.2f, 0.12f)).Join(engine::DOLocalRotate(transform(), {}, 0.12f));
    RunSequence(seq);
}

void CardView::UnSelected() {
    _selected = false;
    _tableau->Homing(this);
}

void CardView::DrawTo(Vec2 target, Callback callBack) {
    _tableau->RemoveCard(this);
    StopAnimation();
    const Vec3 up = transform()->position() + Vec3{0, 5, 0};
    auto seq = Sequence::Create();
    // Rises 5 units in world space, then travels in anchored coordinates, 0.32 s in all. The card
    // keeps scale 1.3 until another move resets it.
    seq->Append(engine::DOMove(transform(), up, 0.1f))
        .Append(engine::DOAnchorPos(transform(), target, 0.22f))
        .Join(engine::DOScale(transform(), 1.3f, 0.2f));
    RunSequence(seq, std::move(callBack));
}

void CardView::DoShake() {
    PlaySound("card_shake");
    StopAnimation();
    // Read after StopAnimation, which has put a card caught in mid-shake back to rest; otherwise
    // repeated shakes would drift.
    ShakeStart = transform()->anchoredPosition();
    auto shake = Sequence::Create();
    for (const ShakeStep& step : ShakeSteps)
        shake->Append(engine::DOAnchorPos(transform(), ShakeStart + Vec2{step.offset, 0}, step.time));
    const engine::Tween* self = shake.get();
    shake->SetOwner(this);
    shake->OnComplete([this, self] {
        if (doShakeSeq.get() != self) return;
        transform()->SetAnchoredPosition(ShakeStart);
        doShakeSeq = nullptr;
    });
    doShakeSeq = std::move(shake);
}

bool CardView::IsRed() const { return ::IsRed(data.Suit); }

bool CardView::IsCanSelected(Vec3 hitPoint) const {
    const float y = transform()->InverseTransformPoint(hitPoint).y;
    if (!_frontVisiable) return false;
    if (_tutorial) return _tableau && _tableau->FirstOpenCard(this);
    if (!_tableau) return false;
    if (IsLastedInTableau()) return true;
    // A covered column card takes hits less than 80 units below its top edge: at height 160, y 10
    // gives 70 and passes, y -10 gives 90 and fails. typeid matches the exact class, so classes
    // derived from CardTableau do not qualify, and it throws on a null pointer, hence the test
    // above.
    if (typeid(*_tableau) == typeid(CardTableau)) return Height() / 2 - y < 80;
    return typeid(*_tableau) == typeid(FlipsTableau);
}
