#include "model/shared/Type_OrigineCreationActeurDossier.h"

#include "model/shared/Type_GenreFonctionPersonnel.h"

namespace model::shared {

namespace {
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_ActeurDossierEleve = DeclarerRessourceChaine(
    {kModuleProgramme, 53601, u"Type_OrigineCreationActeurDossier_RS_ActeurDossierEleve", u"L'\u00E9l\u00E8ve"});
const TRessourceChaine RS_ActeurDossierProfesseur = DeclarerRessourceChaine(
    {kModuleProgramme, 53602, u"Type_OrigineCreationActeurDossier_RS_ActeurDossierProfesseur", u"Un professeur"});
const TRessourceChaine RS_ActeurDossierAutreEleve =
    DeclarerRessourceChaine({kModuleProgramme, 53603, u"Type_OrigineCreationActeurDossier_RS_ActeurDossierAutreEleve",
                             u"Un autre \u00E9l\u00E8ve"});

const TRessourceChaine* const kNoms[] = {&RS_ActeurDossierEleve, &RS_ActeurDossierProfesseur,
                                         &RS_ActeurDossierAutreEleve};
}  // namespace

core::String NomActeurDossierExemple(TypeOrigineCreationActeurDossier AOrigine) {
  static const detail::TLibellesRessources noms(kNoms);
  const auto o = static_cast<std::size_t>(AOrigine);
  return o == 0 ? core::String() : noms(o - 1);
}

}  // namespace model::shared
