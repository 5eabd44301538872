#include "model/shared/Type_GenreFonctionPersonnel.h"

namespace model::shared {

namespace {
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_FP_Aucune =
    DeclarerRessourceChaine({kModuleProgramme, 52711, u"Type_GenreFonctionPersonnel_RS_FP_Aucune", u"Aucun"});
const TRessourceChaine RS_FP_Direction =
    DeclarerRessourceChaine({kModuleProgramme, 52712, u"Type_GenreFonctionPersonnel_RS_FP_Direction", u"Direction"});
const TRessourceChaine RS_FP_VieScolaire = DeclarerRessourceChaine(
    {kModuleProgramme, 52713, u"Type_GenreFonctionPersonnel_RS_FP_VieScolaire", u"Vie scolaire"});
const TRessourceChaine RS_FP_Encadrement = DeclarerRessourceChaine(
    {kModuleProgramme, 52714, u"Type_GenreFonctionPersonnel_RS_FP_Encadrement", u"Encadrement"});
const TRessourceChaine RS_FP_Autre =
    DeclarerRessourceChaine({kModuleProgramme, 52715, u"Type_GenreFonctionPersonnel_RS_FP_Autre", u"Autre genre"});

const TRessourceChaine* const kTextes[] = {&RS_FP_Aucune, &RS_FP_Direction, &RS_FP_VieScolaire, &RS_FP_Encadrement,
                                           &RS_FP_Autre};
}  // namespace

String LibelleGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre) {
  static const detail::TLibellesRessources libelles(kTextes);
  return libelles(static_cast<std::size_t>(AGenre));
}

}  // namespace model::shared
