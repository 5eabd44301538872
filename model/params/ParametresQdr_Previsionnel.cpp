#include "model/params/ParametresQdr_Previsionnel.h"

#include "model/params/ModificationParametres.h"

namespace model::params {

using core::TCustomParametres;
using core::TDictionnaireParametres;
using core::TypeDuree;

namespace {

Cardinal BitsColonnes(const TypeOptionsColService& AColonnes) {
  uint8_t octets[TypeOptionsColService::kOctets] = {};
  AColonnes.VersOctets(octets);
  return octets[0];
}

// Bits past the last column are dropped.
TypeOptionsColService ColonnesDesBits(Cardinal ABits) {
  const uint8_t octets[TypeOptionsColService::kOctets] = {static_cast<uint8_t>(ABits & 0xFF)};
  return TypeOptionsColService::DepuisOctets(octets);
}

}  // namespace

void TParametresPrevisionnel::Initialiser() {
  FPreferencesPrev = TypePreferencesPrev{};
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FTotalDGH = TypeDuree{};
  FTotalHS = TypeDuree{};
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::SetPreferencesPrev(const TypePreferencesPrev& APreferencesPrev) {
  const TypePreferencesPrev& a = FPreferencesPrev;
  const TypePreferencesPrev& n = APreferencesPrev;
  ModifierParties(*this, FPreferencesPrev, APreferencesPrev, cPreferencesPrev, [&](TEntreesModifiees& e) {
    e.Partie(u"CALCLASSE", a.CalculParClassePrev, n.CalculParClassePrev);
    e.Partie(u"COLSMASQ", BitsColonnes(a.ColsMasquees), BitsColonnes(n.ColsMasquees));
    e.Partie(u"DATERECUP", a.DateDerniereRecup, n.DateDerniereRecup);
  });
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) {
  ModifierParametre(*this, FAffecterServicesSansDiscipline, AAffecterServicesSansDiscipline,
                    cAffecterServicesSansDiscipline,
                    [&] { return TCustomParametres{MakeBoolean(FAffecterServicesSansDiscipline)}; });
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) {
  ModifierParametre(*this, FTenirCompteIndisposRepartition, ATenirCompteIndisposRepartition,
                    cTenirCompteIndisposRepartition,
                    [&] { return TCustomParametres{MakeBoolean(FTenirCompteIndisposRepartition)}; });
}

// Totals compare as reals, exactly (not with the duration's tolerance).
void TParametresPrevisionnel::SetTotalDGH(const TypeDuree& AValeurTotalDGH) {
  ModifierParametre(*this, FTotalDGH.FValeur, AValeurTotalDGH.FValeur, cTotalDGH,
                    [&] { return TCustomParametres{MakeReel(u"", FTotalDGH.FValeur)}; });
}

void TParametresPrevisionnel::SetTotalHS(const TypeDuree& AValeurTotalHS) {
  ModifierParametre(*this, FTotalHS.FValeur, AValeurTotalHS.FValeur, cTotalHS,
                    [&] { return TCustomParametres{MakeReel(u"", FTotalHS.FValeur)}; });
}

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(Cardinal ANombreElevesParClasseParDefaut) {
  ModifierParametre(*this, FNombreElevesParClasseParDefaut, ANombreElevesParClasseParDefaut,
                    cNombreElevesParClasseParDefaut,
                    [&] { return TCustomParametres{MakeCardinal(FNombreElevesParClasseParDefaut)}; });
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(Cardinal ANombreElevesParGroupeParDefaut) {
  ModifierParametre(*this, FNombreElevesParGroupeParDefaut, ANombreElevesParGroupeParDefaut,
                    cNombreElevesParGroupeParDefaut,
                    [&] { return TCustomParametres{MakeCardinal(FNombreElevesParGroupeParDefaut)}; });
}

void TParametresPrevisionnel::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                          TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cPreferencesPrev: {
      TypePreferencesPrev v = FPreferencesPrev;
      LirePartie(p, u"CALCLASSE", v.CalculParClassePrev);
      Cardinal bits = 0;
      if (p.TryGetCardinal(u"COLSMASQ", bits)) v.ColsMasquees = ColonnesDesBits(bits);
      LirePartie(p, u"DATERECUP", v.DateDerniereRecup);
      return SetPreferencesPrev(v);
    }
    case cAffecterServicesSansDiscipline:
      return SetAffecterServicesSansDiscipline(p.GetBoolean(u""));
    case cTenirCompteIndisposRepartition:
      return SetTenirCompteIndisposRepartition(p.GetBoolean(u""));
    case cTotalDGH:
      return SetTotalDGH(TypeDuree{p.GetReal(u"")});
    case cTotalHS:
      return SetTotalHS(TypeDuree{p.GetReal(u"")});
    case cNombreElevesParClasseParDefaut:
      return SetNombreElevesParClasseParDefaut(p.GetCardinal(u""));
    case cNombreElevesParGroupeParDefaut:
      return SetNombreElevesParGroupeParDefaut(p.GetCardinal(u""));
    default:
      return;
  }
}

}  // namespace model::params
