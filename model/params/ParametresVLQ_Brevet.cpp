#include "model/params/ParametresVLQ_Brevet.h"

#include "model/params/ModificationParametres.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::TCustomParametres;
using core::TDictionnaireParametres;

void TParametresBrevet::Initialiser() {
  FArrondiGeneral = TypeArrondi::DemiPointSuperieur;
  InitialiserSeuilAffectationMaitrise();
  FMasquerMatiereHistoireDesArts = false;
}

void TParametresBrevet::InitialiserSeuilAffectationMaitrise() { FSeuilAffectationMaitrise = {2560, 28160}; }

void TParametresBrevet::SetArrondiGeneral(TypeArrondi AValeur) {
  ModifierParametre(*this, FArrondiGeneral, AValeur, cArrondiGeneral,
                    [&] { return TCustomParametres{MakeCardinal(static_cast<Cardinal>(FArrondiGeneral))}; });
}

void TParametresBrevet::SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal AValeur) {
  Cardinal& champ = FSeuilAffectationMaitrise[static_cast<size_t>(AGenre)];
  ModifierParametre(*this, champ, AValeur, cSeuilAffectationMaitrise, [&] {
    TCustomParametres p;
    p.push_back(MakeCardinal(static_cast<Cardinal>(AGenre), u"GSAM"));
    p.push_back(MakeCardinal(champ, u"SAM"));
    return p;
  });
}

void TParametresBrevet::SetMasquerMatiereHistoireDesArts(bool AValeur) {
  ModifierParametre(*this, FMasquerMatiereHistoireDesArts, AValeur, cMasquerMatiereHistoireDesArts,
                    [&] { return TCustomParametres{MakeBoolean(FMasquerMatiereHistoireDesArts)}; });
}

void TParametresBrevet::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                    TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cArrondiGeneral: {
      const Cardinal o = p.GetCardinal(u"");
      if (o > kDernierArrondi) return;
      return SetArrondiGeneral(static_cast<TypeArrondi>(o));
    }
    case cSeuilAffectationMaitrise: {
      const Cardinal g = p.GetCardinal(u"GSAM");
      if (g >= static_cast<Cardinal>(kNombreGenresAffectationAuto)) return;
      return SetSeuilAffectationMaitrise(static_cast<TypeGenreAffectationAuto>(g), p.GetCardinal(u"SAM"));
    }
    case cMasquerMatiereHistoireDesArts:
      return SetMasquerMatiereHistoireDesArts(p.GetBoolean(u""));
    default:
      return;
  }
}

}  // namespace model::params
