#include "model/shared/TableQdr_PilierDeCompetence.h"

#include <array>

namespace model::shared {

namespace {
struct TPilierCommun {
  Cardinal (TXiPilierDeCompetence::*FNumero)();
  const char16_t* FPrefixe;
};
// In the college's order.
constexpr std::array<TPilierCommun, 7> kPiliersCommuns = {{
    {&TXiPilierDeCompetence::GetNumeroLangueFrancaise, u"F"},
    {&TXiPilierDeCompetence::GetNumeroLVEA2, u"V"},
    {&TXiPilierDeCompetence::GetNumeroMathEtCultureSc, u"M"},
    {&TXiPilierDeCompetence::GetNumeroB2I, u"C"},
    {&TXiPilierDeCompetence::GetNumeroCultureHumaniste, u"H"},
    {&TXiPilierDeCompetence::GetNumeroSocialesEtCiviques, u"S"},
    {&TXiPilierDeCompetence::GetNumeroAutonomieEtInitiative, u"A"},
}};
}  // namespace

TypeOrigineCreationPilier OrigineCreationPilierDeCode(StringView ACode) {
  using O = TypeOrigineCreationPilier;
  const struct {
    const char16_t* code;
    O origine;
  } codes[] = {{u"LVE-A2", O::OCPIL_LVE_A2},     {u"LANGFRANC", O::OCPIL_LANGFRANC}, {u"MATH", O::OCPIL_MATH},
               {u"INFCOM", O::OCPIL_INFCOM},     {u"B2I Collège", O::OCPIL_INFCOM},  {u"B2I Lycée", O::OCPIL_INFCOM},
               {u"HUMAN", O::OCPIL_HUMAN},       {u"CIVIQ", O::OCPIL_CIVIQ},         {u"AUTOINI", O::OCPIL_AUTOINI}};
  for (const auto& c : codes)
    if (ACode == c.code) return c.origine;
  return O::OCPIL_Utilisateur;
}

Cardinal TXiPilierDeCompetence::GetNumeroParCode(StringView ACode, bool AAuxAccentsPre) {
  for (Cardinal n : *this) {
    const String& code = Lire(n)->Code;
    if (AAuxAccentsPre ? NomsEgauxSansAccents(code, ACode) : code == ACode) return n;
  }
  return 0;
}

bool TXiPilierDeCompetence::LePilierDeCompetenceEstUnPilierPerso(Cardinal ANumero) const {
  const TypePilierDeCompetence* p = Lire(ANumero);
  return p && p->OrigineCreation == TypeOrigineCreationPilier::OCPIL_Utilisateur;
}

String TXiPilierDeCompetence::GetPrefixePilierNumero(Cardinal ANumeroPilier) {
  if (!Existe(ANumeroPilier) || LePilierDeCompetenceEstUnPilierPerso(ANumeroPilier)) return {};
  for (const auto& p : kPiliersCommuns)
    if ((this->*p.FNumero)() == ANumeroPilier) return p.FPrefixe;
  return {};
}

TCardinalDynArray TXiPilierDeCompetence::NumerosArticlesParDefautDeNiveauCollege() {
  TCardinalDynArray r;
  for (const auto& p : kPiliersCommuns)
    if (const Cardinal n = (this->*p.FNumero)()) r.push_back(n);
  return r;
}

TCardinalDynArray TXiPilierDeCompetence::NumerosArticlesParDefautDeNiveauLycee() {
  const Cardinal b2i = GetNumeroB2I();
  return b2i ? TCardinalDynArray{b2i} : TCardinalDynArray{};
}

TCardinalDynArray TXiPilierDeCompetence::NumerosArticlesPiliersPersos() {
  TCardinalDynArray r;
  for (Cardinal n : NumerosArticlesTriesParOrdre())
    if (LePilierDeCompetenceEstUnPilierPerso(n)) r.push_back(n);
  return r;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypePilierDeCompetence);
