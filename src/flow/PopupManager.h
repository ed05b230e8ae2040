#pragma once
// Opens and closes the pages over the table. Each page is built from its template the first time
// it is asked for and kept for the rest of the run; the manager hears every page's confirm,
// cancel and close and passes them on, with the page object, to whoever listens.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "flow/PopupWidget.h"

namespace engine {
class GameObject;
}
class PopUpPage;

// One entry of the template list. (`template` is a keyword, hence the underscore.)
struct Widget {
    PopupWidget name = PopupWidget::Theme;
    engine::Template template_;
};

class PopupManager : public engine::Component {
public:
    using Report = engine::Listeners<PopupWidget, engine::GameObject*>;

    engine::GameObject* root = nullptr;
    std::vector<Widget> templates;
    // Handles: a page destroyed behind the manager's back reads as never created.
    std::map<PopupWidget, engine::Handle<engine::GameObject>> widgets;
    Report OnChecked;
    Report OnCanle;
    Report OnClose;

    // Shows the page, building it on first use, in front of the other pages. Null, with an error
    // line, when no template is listed for the widget.
    engine::GameObject* PopUp(PopupWidget widget, bool animation, std::function<void()> onComplete = {});
    // Nothing for a page never built.
    void PopHide(PopupWidget widget, bool animation);
    [[nodiscard]] bool WidgetPopUp(PopupWidget widget) const;
    [[nodiscard]] bool IsPopup() const;
    // The page object, if it has been built.
    [[nodiscard]] engine::GameObject* Find(PopupWidget widget) const;
    // The front-most page that is open and not on its way out; null when none is.
    [[nodiscard]] PopUpPage* TopPage() const;

    void HandleChecked(PopupWidget widget);
    void HandleCancel(PopupWidget widget);
    void HandleClose(PopupWidget widget);

private:
    engine::GameObject* CreateWidget(PopupWidget widget);
    void Listen(PopUpPage* page);
};
