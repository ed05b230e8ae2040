/*
 * Sends copies of an icon to a counter in two chained tweens and counts them in as they land.
 * FlyDiamond builds the copies and hands each to Burst; the end of that tween starts FlyHome,
 * whose end calls Arrive. The copies of one call share one Flight, which the tween callbacks keep
 * alive after FlyDiamond has returned.
 */
#include "table/UIUtils.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/time/TweenShortcuts.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// What the flights of one call share.
struct Flight {
    int instanceCnt = 0;
    int propertyAddCnt = 0;
    // Rounded down by integer division; the last arrival makes up the difference.
    int propertyPerStep = 0;
    int completeCnt = 0;
    int propertyAdded = 0;
    // A handle, since the counter may be destroyed while icons are in the air.
    engine::Handle<engine::RectTransform> target;
    UIUtils::StepCallback stepCallback;
    std::function<void()> completeCallback;
};

// Counts one copy in. With 10 to add over 4 copies the step is 10 / 4 = 2, so three arrivals
// report 2 each and the last reports 10 - 6 = 4. With 3 over 5 copies the step is 0 and the last
// one brings all 3.
void Arrive(const std::shared_ptr<Flight>& flight) {
    flight->completeCnt += 1;
    if (flight->completeCnt < flight->instanceCnt) {
        if (flight->stepCallback) flight->stepCallback(flight->propertyPerStep);
        flight->propertyAdded += flight->propertyPerStep;
        return;
    }
    if (flight->stepCallback) flight->stepCallback(flight->propertyAddCnt - flight->propertyAdded);
    flight->propertyAdded = flight->propertyAddCnt;
    if (flight->completeCallback) flight->completeCallback();
}

// The second leg: from the burst to the counter, then gone.
void FlyHome(engine::RectTransform* copy, const std::shared_ptr<Flight>& flight) {
    // With the counter gone the icon stays put for this leg but still arrives, so the total and
    // the completion are not lost.
    const Vec3 home = flight->target ? flight->target->position() : copy->position();
    engine::Handle<engine::GameObject> object(copy->gameObject());
    engine::DOMove(copy, home, 0.7f)->SetEase(engine::Ease::InSine)->OnComplete([object, flight] {
        engine::Destroy(object.Get());
        Arrive(flight);
    });
}

// The first leg: appear at the screen's centre and burst out below it.
void Burst(engine::RectTransform* copy, Vec3 iconScale, float delay, const std::shared_ptr<Flight>& flight) {
    const Vec2 screen = engine::Scene::Get().canvasSize();
    const Vec2 anchor = copy->anchorMin();
    // The anchored position that puts the pivot at the screen's centre, whatever the anchors.
    const Vec2 centre{(0.5f - anchor.x) * screen.x, (0.5f - anchor.y) * screen.y};
    // With anchors at (0, 0) on a 1080 x 1920 canvas the centre is (540, 960): the icon appears at
    // (540, 1010) and bursts down to a height of about 560 to 610.
    copy->SetAnchoredPosition(centre + Vec2{0, 50});
    const Vec2 spread{static_cast<float>(engine::Random::Range(-130, 130, engine::RandomStream::Looks)),
                      static_cast<float>(engine::Random::Range(-400, -350, engine::RandomStream::Looks))};

    if (auto* image = copy->gameObject()->GetComponent<engine::Image>()) {
        // Hidden at once, because the fade itself waits out the delay.
        image->color.a = 0;
        engine::DOFade(image, 1, 0.1f)->SetDelay(delay);
    }
    engine::DOScale(copy, iconScale, 0.15f)->SetDelay(delay)->SetEase(engine::Ease::OutBack);
    engine::Handle<engine::RectTransform> handle(copy);
    engine::DOAnchorPos(copy, centre + spread, 0.6f)
        ->SetDelay(delay)
        ->SetEase(engine::Ease::OutBack)
        ->OnComplete([handle, flight] {
            if (engine::RectTransform* t = handle.Get()) FlyHome(t, flight);
        });
}

}  // namespace

void UIUtils::FlyDiamond(const engine::Template& diamondTemplate, engine::RectTransform* parent,
                         engine::RectTransform* target, int instanceCnt, int propertyAddCnt,
                         StepCallback stepCallback, std::function<void()> completeCallback, bool ratation) {
    // The count check also keeps the division below from dividing by zero.
    if (!diamondTemplate || !parent || !target || instanceCnt <= 0) {
        engine::Log::Error("FlyDiamond: the icon template must be a canvas (UI) object, with a parent, a target "
                           "and at least one copy");
        if (completeCallback) completeCallback();
        return;
    }
    auto flight = std::make_shared<Flight>();
    flight->instanceCnt = instanceCnt;
    flight->propertyAddCnt = propertyAddCnt;
    flight->propertyPerStep = propertyAddCnt / instanceCnt;
    flight->target = target;
    flight->stepCallback = std::move(stepCallback);
    flight->completeCallback = std::move(completeCallback);

    for (int j = 0; j < instanceCnt; ++j) {
        engine::GameObject* object = engine::Instantiate(diamondTemplate, parent->gameObject());
        if (!object) {
            // A template that builds nothing still counts, so the steps add up and the flight ends.
            Arrive(flight);
            continue;
        }
        engine::RectTransform* copy = object->transform();
        // Read before the scale is set to zero, as Burst grows the icon back to it.
        const Vec3 iconScale = copy->localScale();
        copy->SetAnchors(target->anchorMin(), target->anchorMax());
        copy->SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f, engine::RandomStream::Looks)});
        copy->SetLocalScale({0, 0, 0});
        if (ratation)
            engine::DOLocalRotate(copy, {0, 0, 180}, 2, engine::RotateMode::FastBeyond360)
                ->SetRelative()
                ->SetEase(engine::Ease::Linear);
        // The fifth copy (j = 4) starts 0.24 s late and lands after about 0.24 + 0.6 + 0.7 = 1.54
        // s.
        Burst(copy, iconScale, StaggerSeconds * static_cast<float>(j), flight);
    }
}
