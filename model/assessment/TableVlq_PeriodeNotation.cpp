#include "model/assessment/TableVlq_PeriodeNotation.h"

#include <utility>

#include "core/ChainesRessources.h"

namespace model::assessment {

namespace {
using GP = TypeGenrePeriodeNotation;
using GN = model::params::TypeGenreNotation;
using T = model::shared::TypeNotationTrimestrielle;
using S = model::shared::TypeNotationSemestrielle;
using O = TypePeriodeNotationOfficielle;

// The texts used while the dictionary has none: at most 20 units and
// unique, the same at every load, since the built-in rows are found again
// by label.
[[maybe_unused]] const bool kTextesDeclares = [] {
  const std::pair<const char16_t*, const char16_t*> textes[] = {
      {u"VlqConstTrimestre1", u"Trimestre 1"},      {u"VlqConstTrimestre2", u"Trimestre 2"},
      {u"VlqConstTrimestre3", u"Trimestre 3"},      {u"VlqConstSemestre1", u"Semestre 1"},
      {u"VlqConstSemestre2", u"Semestre 2"},        {u"VlqPeriodeAnnuelle", u"Ann\u00E9e"},
      {u"VlqPeriodeBacBlanc", u"Bac blanc"},        {u"VlqPeriodeBrevetBlanc", u"Brevet blanc"},
      {u"VlqPeriodeHorsPeriode", u"Hors p\u00E9riode"},
  };
  for (const auto& [cle, texte] : textes) core::DeclarerTexteParDefaut(cle, texte);
  return true;
}();
}  // namespace

const std::array<TypePeriodeStdDeclaree, kNombrePeriodesStd> kPeriodesStd = {{
    {GP::pnTrimestre1, {GN::Trimestrielle, T::Trimestre1, S::Semestre1}, u"VlqConstTrimestre1"},
    {GP::pnTrimestre2, {GN::Trimestrielle, T::Trimestre2, S::Semestre1}, u"VlqConstTrimestre2"},
    {GP::pnTrimestre3, {GN::Trimestrielle, T::Trimestre3, S::Semestre1}, u"VlqConstTrimestre3"},
    {GP::pnSemestre1, {GN::Semestrielle, T::Trimestre1, S::Semestre1}, u"VlqConstSemestre1"},
    {GP::pnSemestre2, {GN::Semestrielle, T::Trimestre1, S::Semestre2}, u"VlqConstSemestre2"},
    {GP::pnAnnuelle, {GN::Annuelle, T::Trimestre1, S::Semestre1}, u"VlqPeriodeAnnuelle"},
}};

const std::array<const char16_t*, 3> kClesPeriodesExemples = {u"VlqPeriodeBacBlanc", u"VlqPeriodeBrevetBlanc",
                                                              u"VlqPeriodeHorsPeriode"};

TCardinalDynArray TXiPeriodeNotation::GetPeriodesStd(std::initializer_list<TypeGenrePeriodeNotationStd> AGenres) const {
  TCardinalDynArray r;
  r.reserve(AGenres.size());
  for (TypeGenrePeriodeNotationStd g : AGenres) r.push_back(GetPeriodeStd(g));
  return r;
}

bool TXiPeriodeNotation::EstModifiable(Cardinal ANumero) {
  const TypePeriodeNotation* r = Lire(ANumero);
  return r && r->Modifiable && !EstPreExistant(ANumero);
}

TypeGenrePeriodeNotation TXiPeriodeNotation::GetGenrePeriode(Cardinal ANumero) const {
  if (!Lire(ANumero)) return GP::pnUtilisateur;
  for (int k = 0; k < kNombrePeriodesStd; ++k)
    if (FPeriodesStd[k] == ANumero) return static_cast<GP>(k);
  return GP::pnUtilisateur;
}

TypePeriodeNotationOfficielle TXiPeriodeNotation::NumeroPeriodeToTypePeriodeNotationOfficielle(Cardinal ANumero) const {
  const TypePeriodeNotation* r = Lire(ANumero);
  if (ANumero == 0 || !r || !FPeriodesOfficielles.Contient(ANumero)) return O::PeriodeContinue;
  const TypePeriodeDeNotation& p = r->InfosPeriodeNotation;
  switch (p.GenreNotation) {
    case GN::Trimestrielle:
      if (p.NotationTrimestrielle == T::Trimestre1) return O::PremierTrimestre;
      if (p.NotationTrimestrielle == T::Trimestre2) return O::SecondTrimestre;
      return O::TroisiemeTrimestre;
    case GN::Semestrielle:
      return p.NotationSemestrielle == S::Semestre1 ? O::PremierSemestre : O::SecondSemestre;
    default:
      return O::PeriodeContinue;
  }
}

TCardinalDynArray TXiPeriodeNotation::NumerosPeriodesNonOfficiellesParLibelle() {
  TypePeriodeNotation cle;
  cle.Modifiable = true;
  return FIndexParIModifiableEtLibelle->TrouverNumeros(cle, 1);
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypePeriodeNotation);
