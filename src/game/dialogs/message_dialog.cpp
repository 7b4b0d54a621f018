/*
 * Runs the dialog as a clip whose frame number is the page. Turning to a frame calls enter(),
 * which ties that page's buttons to the handlers stored for it.
 */
#include "game/dialogs/message_dialog.h"

namespace tessaloom::game {

MessageDialog::MessageDialog(Screen& screen) : _screen(screen), _clip(screen.root()["mc_message"])
{
    for (const PageInfo& info : dialogPages()) _clip.onFrame(numberOf(info.page), [this, &info] { enter(info); });
}

void MessageDialog::open(DialogPage page)
{
    // A hidden dialog may rest on this very page, and must still set it up anew.
    if (!isShown()) close();
    _clip.setX(0);
    moveTo(page);
}

void MessageDialog::close()
{
    _clip.setX(hiddenX);
    _clip.gotoAndStop(1);
}

bool MessageDialog::backOut()
{
    // Ask only while a page shows: rest frame 1 has no row in the catalogue.
    const PageInfo& info = infoOf(static_cast<DialogPage>(_clip.frame()));
    if (info.isWait() || info.page == DialogPage::LeaveBattle || info.page == DialogPage::Update) return false;
    const PageHandlers& handlers = _handlers[info.page];
    answer(info.hasNo() ? handlers.onNo : handlers.onYes);
    return true;
}

void MessageDialog::enter(const PageInfo& info)
{
    // moveTo() may turn a hidden dialog, which must neither sound nor run handlers.
    if (!isShown()) return;
    // A map's entries stay in place as it grows, so the callbacks may keep this reference. A page
    // without handlers gets an empty entry here.
    const PageHandlers& handlers = _handlers[info.page];
    if (info.kind == PageKind::Prices) {
        for (const Currency currency : {Currency::Gold, Currency::Zizod})
            _screen.onButton(_clip[info.priceName(currency)],
                             [&handlers, &info, currency] { handlers.onPay(currency, info.price(currency).amount); });
    } else if (!info.isWait()) {
        _screen.onButton(_clip[info.yesName()], [this, &handlers] { answer(handlers.onYes); });
    }
    if (info.hasNo()) _screen.onButton(_clip[info.noName()], [this, &handlers] { answer(handlers.onNo); });
    if (info.kind == PageKind::Done) _screen.sounds.gameEffectSound(Sound::Completed);
    if (handlers.onEnter) handlers.onEnter();
}

void MessageDialog::answer(const Handler& handler)
{
    // A handler takes over fully: the dialog stays open unless the handler closes it.
    if (handler)
        handler();
    else
        close();
}

} // namespace tessaloom::game
