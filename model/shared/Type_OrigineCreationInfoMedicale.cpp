#include "model/shared/Type_OrigineCreationInfoMedicale.h"

#include <iterator>

#include "core/ChainesRessources.h"
#include "core/Traduction.h"

namespace model::shared {

namespace {
using G = TypeGenreInfoMedicale;

// Labels by key, with their texts when no language module gives one.
struct TypeLigne {
  G TypeInfo;
  bool Alimentaire;
  const char16_t* Cle;
  const char16_t* TexteParDefaut;
};
const TypeLigne kLignes[kNombreInfosMedicalesPreExistantes] = {
    {G::IFM_Vaccination, false, u"VlqInfoMedicaleTetanos", u"T\u00E9tanos"},
    {G::IFM_Vaccination, false, u"VlqInfoMedicaleBCG", u"BCG"},
    {G::IFM_Vaccination, false, u"VlqInfoMedicaleHepatiteB", u"H\u00E9patite B"},
    {G::IFM_Vaccination, false, u"VlqInfoMedicaleROR", u"ROR"},
    {G::IFM_Vaccination, false, u"VlqInfoMedicaleDTPolio", u"DTPolio"},
    {G::IFM_Allergie, true, u"VlqInfoMedicaleArachide", u"Arachide"},
    {G::IFM_Allergie, true, u"VlqInfoMedicaleOeuf", u"Oeuf"},
    {G::IFM_Allergie, true, u"VlqInfoMedicaleLait", u"Lait"},
    {G::IFM_Allergie, true, u"VlqInfoMedicaleSoja", u"Soja"},
    {G::IFM_Allergie, true, u"VlqInfoMedicalePoisson", u"Poisson"},
    {G::IFM_Allergie, true, u"VlqInfoMedicaleGluten", u"Gluten"},
    {G::IFM_Allergie, true, u"VlqInfoMedicaleFruitsCoques", u"Fruits \u00E0 coques"},
    {G::IFM_Allergie, true, u"VlqInfoMedicaleCrustaces", u"Crustac\u00E9s"},
    {G::IFM_Allergie, false, u"VlqInfoMedicaleAcariens", u"Acariens"},
    {G::IFM_Allergie, false, u"VlqInfoMedicaleGraminees", u"Gramin\u00E9es"},
    {G::IFM_Allergie, false, u"VlqInfoMedicalePollens", u"Pollens"},
    {G::IFM_Allergie, false, u"VlqInfoMedicaleAspirine", u"Aspirine"},
    {G::IFM_Allergie, false, u"VlqInfoMedicaleChlore", u"Chlore"},
    {G::IFM_Allergie, false, u"VlqInfoMedicalePeniciline", u"P\u00E9nicilline"},
    {G::IFM_Allergie, false, u"VlqInfoMedicaleCortisone", u"Cortisone"},
    {G::IFM_Restriction, false, u"VlqInfoMedicaleCasher", u"Casher"},
    {G::IFM_Restriction, false, u"VlqInfoMedicaleHalal", u"Hal\u00E2l"},
    {G::IFM_Restriction, false, u"VlqInfoMedicaleVegetarien", u"V\u00E9g\u00E9tarien"},
};
[[maybe_unused]] const bool kTextesDeclares = [] {
  for (const auto& l : kLignes) core::DeclarerTexteParDefaut(l.Cle, l.TexteParDefaut);
  return true;
}();
}  // namespace

TypeInfoMedicalePreExistante InfoMedicalePreExistante(TypeOrigineCreationInfoMedicale AOrigine) {
  const auto o = static_cast<std::size_t>(AOrigine);
  if (o == 0 || o > std::size(kLignes)) return {};
  const TypeLigne& l = kLignes[o - 1];
  return {l.TypeInfo, l.Alimentaire, core::Traduire(l.Cle)};
}

}  // namespace model::shared
