/*
 * Builds the TFailure values every driver of a unit reports, each a TExit code paired with a
 * translated message. The Of... functions turn a session's login answer, status verdict or
 * download step into a failure only when that outcome ends the work. DownloadEnded, PlanImageRead
 * and CheckImageFormat decide when a download has stopped, whether the image must be downloaded,
 * and whether its format can be read. Fail throws a failure for the synchronous driver to catch.
 */
#include "unitFailure.h"

#include "designedText.h"

namespace zel::fleet {

using session::TDownloadStep;
using session::TLoginAnswer;
using session::TStatusVerdict;

// Relies on the enum's numeric order: Worse(Ok, UnitRefused) gives UnitRefused (6), and
// Worse(LoginRefused, CannotConnect) gives LoginRefused (5 over 4). On equal codes a is returned.
TExit Worse(TExit a, TExit b) { return int(b) > int(a) ? b : a; }

void Fail(TExit code, const QString& message) { throw TFailure{code, message}; }

namespace failures {

TFailure LinkLost() { return {TExit::CannotConnect, zelr::Tr("a conexão com o ZEL caiu")}; }

TFailure NothingListens(const QString& host) {
    return {TExit::CannotConnect, zelr::Tr("nada atende em %1 (conexão recusada)").arg(host)};
}

TFailure RelayUnreachable(const QString& relayHost, quint16 relayPort) {
    return {TExit::CannotConnect,
            zelr::Tr("não foi possível alcançar o servidor Nimbora em %1:%2").arg(relayHost).arg(relayPort)};
}

TFailure NoPassword() {
    return {TExit::Usage, zelr::Tr("sem senha: defina %1, ou rode o zelctl em um terminal para ser perguntado")
                              .arg(QStringLiteral("ZELR_PASSWORD"))};
}

std::optional<TFailure> OfLoginAnswer(TLoginAnswer answer, const TUnitAddress& address) {
    switch (answer) {
    // The text depends on how the unit was reached: a non-empty host names the LAN address,
    // otherwise the message names the ZEL ID reached through the relay.
    case TLoginAnswer::TimedOut:
        if (!address.host.isEmpty())
            return TFailure{TExit::CannotConnect, zelr::Tr("nenhum ZEL respondeu em %1").arg(address.host)};
        return TFailure{TExit::CannotConnect,
                        zelr::Tr("o ZEL %1 não respondeu pelo servidor Nimbora (não registrado nele, ou offline)")
                            .arg(address.zelId)};
    case TLoginAnswer::WrongPassword: return TFailure{TExit::LoginRefused, zelr::Tr("login recusado: senha incorreta")};
    case TLoginAnswer::TooManyRemotes:
        return TFailure{TExit::LoginRefused, zelr::Tr("login recusado: controles remotos demais conectados ao ZEL")};
    // None means no answer yet. Like the two accepted logins, it yields no failure; the job's
    // loginStep checks for it before calling here.
    case TLoginAnswer::None:
    case TLoginAnswer::CanEdit:
    case TLoginAnswer::ViewOnly: break;
    }
    return std::nullopt;
}

std::optional<TFailure> OfStatusVerdict(TStatusVerdict verdict) {
    // Every other verdict, including NoUsbDrive and OtherEditor, is no failure here; the caller
    // decides what those mean for its action.
    if (verdict == TStatusVerdict::NoAnswer)
        return TFailure{TExit::CannotConnect, zelr::Tr("o ZEL não enviou o status")};
    if (verdict == TStatusVerdict::Offline)
        return TFailure{TExit::CannotConnect, zelr::Tr("o ZEL ficou offline")};
    return std::nullopt;
}

TFailure NoUsbDrive() { return {TExit::UnitRefused, zelr::Tr("o ZEL está sem um pen drive válido conectado")}; }

TFailure OtherEditorEditing() {
    return {TExit::UnitRefused,
            zelr::Tr("outro controle remoto está editando o ZEL; tente de novo quando ele terminar")};
}

TFailure ImageIncomplete() {
    return {TExit::UnitRefused, zelr::Tr("a configuração do ZEL está incompleta: uma transferência anterior foi "
                                         "interrompida (restaure um backup para repará-la)")};
}

TFailure UnknownFormat(int version) {
    return {TExit::UnitRefused,
            zelr::Tr("a configuração do ZEL tem um formato que este programa não conhece (versão %1)").arg(version)};
}

std::optional<TFailure> OfDownloadStep(const TDownloadStep& step, int pageRequested) {
    // Only a time-out and a wrong page fail here. Incomplete also yields none, so the caller must
    // test for it separately.
    if (step.kind == TDownloadStep::TimedOut)
        return TFailure{TExit::CannotConnect, zelr::Tr("o ZEL parou de responder durante o download (página %1 de %2)")
                                                  .arg(pageRequested)
                                                  .arg(kPageCount)};
    if (step.kind == TDownloadStep::WrongPage)
        return TFailure{TExit::CannotConnect,
                        zelr::Tr("o ZEL enviou a página %1 quando a %2 foi pedida").arg(step.page).arg(pageRequested)};
    return std::nullopt;
}

TFailure NoSceneInSlot(const QString& scene) {
    return {TExit::Usage, zelr::Tr("o ZEL não tem cena na posição %1").arg(scene)};
}

TFailure NoSceneNamed(const QString& scene) {
    return {TExit::Usage, zelr::Tr("o ZEL não tem cena com o nome \"%1\"").arg(scene)};
}

TFailure SceneNameAmbiguous(const QString& scene, int count) {
    return {TExit::Usage, zelr::Tr("%1 cenas se chamam \"%2\": indique a posição").arg(count).arg(scene)};
}

TFailure SceneNotStarted(int slot) { return {TExit::UnitRefused, zelr::Tr("o ZEL não iniciou a cena %1").arg(slot)}; }

TFailure OutputNotOff() { return {TExit::UnitRefused, zelr::Tr("o ZEL não desligou a saída")}; }

TFailure ClockNotAccepted() { return {TExit::UnitRefused, zelr::Tr("o relógio do ZEL não aceitou a nova hora")}; }

} // namespace failures

bool DownloadEnded(const TDownloadStep& step) {
    // These four kinds end the download; any other kind is progress, and the caller keeps polling.
    return step.kind == TDownloadStep::Done || step.kind == TDownloadStep::WrongPage ||
           step.kind == TDownloadStep::Incomplete || step.kind == TDownloadStep::TimedOut;
}

TReadPlan PlanImageRead(const TZelSession& session, bool noUsbDrive, bool otherEditor) {
    // The USB drive is checked first, so a missing drive fails even when the session vouches for
    // its image.
    if (noUsbDrive)
        return {false, failures::NoUsbDrive()};
    // A vouched image needs neither a download nor a failure: the default plan.
    if (session.VouchedUnitImage())
        return {};
    // As the window does: the image of a unit another remote is changing is read once it is done.
    if (otherEditor)
        return {false, failures::OtherEditorEditing()};
    // When the store lacks the unit's image but the sync says no download is needed, there is
    // nothing to read, and the failure reports the image as incomplete.
    if (!session.StoreHoldsUnitImage() && !session.ImageSync().DownloadNeeded())
        return {false, failures::ImageIncomplete()};
    return {true, std::nullopt};
}

std::optional<TFailure> CheckImageFormat(const ZELDATA& image) {
    // Only format version 0 is known; any other value fails, and the message carries the version.
    if (image.ZELBegin.ZELVersion != 0)
        return failures::UnknownFormat(image.ZELBegin.ZELVersion);
    return std::nullopt;
}

} // namespace zel::fleet
