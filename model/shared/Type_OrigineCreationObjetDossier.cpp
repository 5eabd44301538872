#include "model/shared/Type_OrigineCreationObjetDossier.h"

#include <iterator>

#include "core/ChainesRessources.h"
#include "core/Traduction.h"

namespace model::shared {

namespace {
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;
using C = TypeGenreCategorieDossier;

const TRessourceChaine RS_EnvoiCourrier = DeclarerRessourceChaine(
    {kModuleProgramme, 53621, u"Type_OrigineCreationObjetDossier_RS_EnvoiCourrier", u"Envoi courrier"});
const TRessourceChaine RS_EnvoiFax =
    DeclarerRessourceChaine({kModuleProgramme, 53622, u"Type_OrigineCreationObjetDossier_RS_EnvoiFax", u"Envoi fax"});
const TRessourceChaine RS_VisiteEntreprise = DeclarerRessourceChaine(
    {kModuleProgramme, 53623, u"Type_OrigineCreationObjetDossier_RS_VisiteEntreprise", u"Visite entreprise"});
const TRessourceChaine RS_AppelTel = DeclarerRessourceChaine(
    {kModuleProgramme, 53624, u"Type_OrigineCreationObjetDossier_RS_AppelTel", u"Appel t\u00E9l\u00E9phonique"});
const TRessourceChaine RS_Autres =
    DeclarerRessourceChaine({kModuleProgramme, 53625, u"Type_OrigineCreationObjetDossier_RS_Autres", u"Autres"});

constexpr core::Integer kBlanc = 16777215, kSarcelle = 8421376, kRouge = 255, kBleu = 16711680, kJaune = 65535,
                        kVert = 32768;

// The internship subjects are named by resource string, the others by key
// (their texts when no language module gives one).
struct TypeLigne {
  C Categorie;
  core::Integer Couleur;
  bool Obligatoire;
  const TRessourceChaine* Ressource;
  const char16_t* Cle;
  const char16_t* TexteParDefaut;
};
const TypeLigne kLignes[kNombreObjetsDossierInitiaux] = {
    {C::CD_Stage, kSarcelle, false, &RS_EnvoiCourrier, nullptr, nullptr},
    {C::CD_Stage, kSarcelle, false, &RS_EnvoiFax, nullptr, nullptr},
    {C::CD_Stage, kSarcelle, false, &RS_VisiteEntreprise, nullptr, nullptr},
    {C::CD_Stage, kSarcelle, false, &RS_AppelTel, nullptr, nullptr},
    {C::CD_Stage, kSarcelle, false, &RS_Autres, nullptr, nullptr},
    {C::CD_Social, kBlanc, false, nullptr, u"VlqObjetDossierAccident", u"Accident d'un parent"},
    {C::CD_Social, kBlanc, false, nullptr, u"VlqObjetDossierDecesFratrie", u"D\u00E9c\u00E8s dans la fratrie"},
    {C::CD_Social, kBlanc, false, nullptr, u"VlqObjetDossierDecesPArent", u"D\u00E9c\u00E8s d'un parent"},
    {C::CD_Social, kBlanc, false, nullptr, u"VlqObjetDossierDemenagement", u"D\u00E9m\u00E9nagement"},
    {C::CD_Social, kBlanc, false, nullptr, u"VlqObjetDossierDivorce", u"Divorce/S\u00E9paration"},
    {C::CD_Social, kBlanc, false, nullptr, u"VlqObjetDossierMaladie", u"Maladie d'un parent"},
    {C::CD_Sante, kBlanc, false, nullptr, u"VlqObjetDossierAccidentSante", u"Accident"},
    {C::CD_Sante, kBlanc, false, nullptr, u"VlqObjetDossierMaladieSante", u"Longue maladie"},
    {C::CD_Sante, kBlanc, false, nullptr, u"VlqObjetDossierHospitalisation", u"Hospitalisation"},
    {C::CD_Comportement, kRouge, true, nullptr, u"VlqObjetDossierViolencePhy", u"Violence physique"},
    {C::CD_Comportement, kBleu, true, nullptr, u"VlqObjetDossierInsulte", u"Insulte"},
    {C::CD_Comportement, kJaune, true, nullptr, u"VlqObjetDossierDegradation", u"D\u00E9gradation"},
    {C::CD_Comportement, kVert, false, nullptr, u"VlqObjetDossierIncivisme", u"Incivisme"},
    {C::CD_Comportement, kSarcelle, false, nullptr, u"VlqObjetDossierDissipation", u"Dissipation"},
};
[[maybe_unused]] const bool kTextesDeclares = [] {
  for (const auto& l : kLignes)
    if (l.Cle) core::DeclarerTexteParDefaut(l.Cle, l.TexteParDefaut);
  return true;
}();
}  // namespace

TypeObjetDossierInitial ObjetDossierInitial(TypeOrigineCreationObjetDossier AOrigine) {
  const auto o = static_cast<std::size_t>(AOrigine);
  if (o == 0 || o > std::size(kLignes)) return {};
  const TypeLigne& l = kLignes[o - 1];
  return {l.Categorie, l.Couleur, l.Obligatoire,
          l.Ressource ? core::ChargerChaine(*l.Ressource) : core::Traduire(l.Cle)};
}

}  // namespace model::shared
