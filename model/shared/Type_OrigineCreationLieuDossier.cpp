#include "model/shared/Type_OrigineCreationLieuDossier.h"

#include <iterator>

#include "core/ChainesRessources.h"
#include "core/Traduction.h"

namespace model::shared {

namespace {
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;
using G = TypeGenreLieuDossier;

const TRessourceChaine RS_AuCollege = DeclarerRessourceChaine(
    {kModuleProgramme, 53611, u"Type_OrigineCreationLieuDossier_RS_AuCollege", u"Au coll\u00E8ge"});
const TRessourceChaine RS_AuLycee = DeclarerRessourceChaine(
    {kModuleProgramme, 53612, u"Type_OrigineCreationLieuDossier_RS_AuLycee", u"Au lyc\u00E9e"});
const TRessourceChaine RS_EnEntreprise = DeclarerRessourceChaine(
    {kModuleProgramme, 53613, u"Type_OrigineCreationLieuDossier_RS_EnEntreprise", u"En entreprise"});

// The school-life places are named by key (their texts when no language
// module gives one); the internship places by resource string.
struct TypeLigne {
  G Genre;
  const char16_t* Cle;
  const char16_t* TexteParDefaut;
  const TRessourceChaine* Ressource;
};
const TypeLigne kLignes[kNombreLieuxDossierExemples] = {
    {G::LD_VieScolaire, u"VlqLieuDossierEtablissement", u"L'\u00E9tablissement", nullptr},
    {G::LD_VieScolaire, u"VlqLieuDossierCoursRecreation", u"Cours de r\u00E9cr\u00E9ation", nullptr},
    {G::LD_VieScolaire, u"VlqLieuDossierSalleClasse", u"Salle de classe", nullptr},
    {G::LD_VieScolaire, u"VlqLieuDossierGymnase", u"Gymnase", nullptr},
    {G::LD_VieScolaire, u"VlqLieuDossierSalleRetenue", u"Salle de retenue", nullptr},
    {G::LD_VieScolaire, u"VlqLieuDossierMaison", u"Maison", nullptr},
    {G::LD_Stage, nullptr, nullptr, &RS_AuCollege},
    {G::LD_Stage, nullptr, nullptr, &RS_AuLycee},
    {G::LD_Stage, nullptr, nullptr, &RS_EnEntreprise},
};
[[maybe_unused]] const bool kTextesDeclares = [] {
  for (const auto& l : kLignes)
    if (l.Cle) core::DeclarerTexteParDefaut(l.Cle, l.TexteParDefaut);
  return true;
}();
}  // namespace

TypeLieuDossierExemple LieuDossierExemple(TypeOrigineCreationLieuDossier AOrigine) {
  const auto o = static_cast<std::size_t>(AOrigine);
  if (o == 0 || o > std::size(kLignes)) return {};
  const TypeLigne& l = kLignes[o - 1];
  return {l.Genre, l.Ressource ? core::ChargerChaine(*l.Ressource) : core::Traduire(l.Cle)};
}

}  // namespace model::shared
