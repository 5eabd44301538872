#include "model/shared/Type_OrigineCreationFonctionPersonnel.h"

namespace model::shared {

namespace {
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_Utilisateur = DeclarerRessourceChaine(
    {kModuleProgramme, 52701, u"Type_OrigineCreationFonctionPersonnel_RS_Utilisateur", u"Utilisateur"});
const TRessourceChaine RS_Professeur = DeclarerRessourceChaine(
    {kModuleProgramme, 52702, u"Type_OrigineCreationFonctionPersonnel_RS_Professeur", u"Professeur"});
const TRessourceChaine RS_AssistanteSociale = DeclarerRessourceChaine(
    {kModuleProgramme, 52703, u"Type_OrigineCreationFonctionPersonnel_RS_AssistanteSociale", u"Assistante sociale"});
const TRessourceChaine RS_Proviseur = DeclarerRessourceChaine(
    {kModuleProgramme, 52704, u"Type_OrigineCreationFonctionPersonnel_RS_Proviseur", u"Proviseur"});
const TRessourceChaine RS_Surveillant = DeclarerRessourceChaine(
    {kModuleProgramme, 52705, u"Type_OrigineCreationFonctionPersonnel_RS_Surveillant", u"Surveillant"});
const TRessourceChaine RS_CPE =
    DeclarerRessourceChaine({kModuleProgramme, 52706, u"Type_OrigineCreationFonctionPersonnel_RS_CPE", u"CPE"});

const TRessourceChaine* const kTextes[] = {&RS_Utilisateur, &RS_Professeur, &RS_AssistanteSociale,
                                           &RS_Proviseur,   &RS_Surveillant, &RS_CPE};

using G = TypeGenreFonctionPersonnel;
constexpr G kGenres[] = {G::FP_Autre, G::FP_Encadrement, G::FP_VieScolaire,
                         G::FP_Direction, G::FP_Encadrement, G::FP_VieScolaire};
}  // namespace

String LibelleOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine) {
  static const detail::TLibellesRessources libelles(kTextes);
  return libelles(static_cast<std::size_t>(AOrigine));
}

TypeGenreFonctionPersonnel GenreFonctionDOrigineCreation(TypeOrigineCreationFonctionPersonnel AOrigine) {
  const auto i = static_cast<std::size_t>(AOrigine);
  return i < std::size(kGenres) ? kGenres[i] : G::FP_Aucune;
}

}  // namespace model::shared
