#include "services/shared/ResultatDebug.h"

#include "core/ChainesRessources.h"

namespace services::shared {

namespace {
const core::TRessourceChaine RS_ErreurContexteIncorrect = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 14112, u"ResultatDebug_RS_ErreurContexteIncorrect", u"Contexte d'appel incorrect"});
}  // namespace

core::String TResultatBaseContexteIncorrect::GetMessage() { return core::ChargerChaine(RS_ErreurContexteIncorrect); }

void DeclarerResultatsDebug() { core::TObjetSerialisable::Declarer<TResultatBaseContexteIncorrect>(); }

namespace {
const bool kDeclare = (DeclarerResultatsDebug(), true);
}  // namespace

}  // namespace services::shared
