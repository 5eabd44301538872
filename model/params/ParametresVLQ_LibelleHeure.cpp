#include "model/params/ParametresVLQ_LibelleHeure.h"

#include <algorithm>
#include <utility>

#include "model/params/ModificationParametres.h"
#include "platform/Horloge.h"

namespace model::params {

using core::TCustomParametres;
using core::TDictionnaireParametres;
using TypeChaine5 = core::_TYPE_CHAINE_COURTE<5>;

namespace {

// Our fixed locale writes times with ":".
constexpr char16_t kSeparateurHeure = u':';

constexpr TDateTime kMinute = 1.0 / 1440.0;

size_t Ord(TypePositionPlage APosition) { return static_cast<size_t>(APosition); }

TCustomParametres EntreesCellule(TypePositionPlage APosition, Cardinal APlace, core::TPossede<core::TCustomParametre> AValeur) {
  return {objectdb::TParametresBase::MakeCardinal(static_cast<Cardinal>(APosition), u"POS"),
          objectdb::TParametresBase::MakeCardinal(APlace, u"PLA"), std::move(AValeur)};
}

// Each field of a cell with its entry name in the whole-array command.
constexpr auto PartiesCellule = [](int APosition, int APlace, auto& A, auto& B, auto AFaire) {
  AFaire(NomNumerote(u"H", APosition, u"S", APlace), A.StrHeure, B.StrHeure);
  AFaire(NomNumerote(u"CH", APosition, u"S", APlace), A.Heure, B.Heure);
  AFaire(NomNumerote(u"VE", APosition, u"S", APlace), A.VisibleEcran, B.VisibleEcran);
  AFaire(NomNumerote(u"VI", APosition, u"S", APlace), A.VisibleImpression, B.VisibleImpression);
};

}  // namespace

String TParametresLibelleHeure::StrHeureLibelle(TDateTime AHeure) {
  int h = 0, m = 0, s = 0, ms = 0;
  platform::DecoderHeure(AHeure, h, m, s, ms);
  String r = {static_cast<char16_t>(u'0' + h / 10), static_cast<char16_t>(u'0' + h % 10), kSeparateurHeure,
              static_cast<char16_t>(u'0' + m / 10), static_cast<char16_t>(u'0' + m % 10)};
  const size_t i = r.find(kSeparateurHeure);
  if (i != String::npos) r.replace(i, 1, u"h");
  return r;
}

Cardinal TParametresLibelleHeure::DernierePlaceUtilisee() const {
  return std::min(FParametresGrille.PlacesParJour(), kDernierePlaceLibelle);
}

const TypeInfosHeure* TParametresLibelleHeure::Cellule(TypePositionPlage APosition, Cardinal APlace) const {
  if (Ord(APosition) >= kNombrePositionsPlage || APlace > kDernierePlaceLibelle) return nullptr;
  return &FLibelleHeures[Ord(APosition)][APlace];
}

TypeInfosHeure* TParametresLibelleHeure::Cellule(TypePositionPlage APosition, Cardinal APlace) {
  return const_cast<TypeInfosHeure*>(std::as_const(*this).Cellule(APosition, APlace));
}

String TParametresLibelleHeure::GetLibelleHeure(TypePositionPlage APosition, Cardinal APlace) const {
  const TypeInfosHeure* c = Cellule(APosition, APlace);
  return c ? c->StrHeure.VersChaine() : String();
}

TDateTime TParametresLibelleHeure::GetHeure(TypePositionPlage APosition, Cardinal APlace) const {
  const TypeInfosHeure* c = Cellule(APosition, APlace);
  return c ? c->Heure : 0;
}

bool TParametresLibelleHeure::GetVisibleEcran(TypePositionPlage APosition, Cardinal APlace) const {
  const TypeInfosHeure* c = Cellule(APosition, APlace);
  return c && c->VisibleEcran;
}

bool TParametresLibelleHeure::GetVisibleImpression(TypePositionPlage APosition, Cardinal APlace) const {
  const TypeInfosHeure* c = Cellule(APosition, APlace);
  return c && c->VisibleImpression;
}

template <class T, class M>
void TParametresLibelleHeure::ModifierCellule(TypePositionPlage APosition, Cardinal APlace, T AValeur, M AChamp,
                                              Integer AIndex, const char16_t* ANom) {
  TypeInfosHeure* c = Cellule(APosition, APlace);
  if (!c) return;
  ModifierParametre(*this, c->*AChamp, AValeur, AIndex, [&] {
    return EntreesCellule(APosition, APlace, TEntreesModifiees::Entree(c->*AChamp, ANom));
  });
}

void TParametresLibelleHeure::SetStrHeure(TypePositionPlage APosition, Cardinal APlace, const String& AValeur) {
  ModifierCellule(APosition, APlace, TypeChaine5(AValeur), &TypeInfosHeure::StrHeure, cStrHeure, u"CH");
}

void TParametresLibelleHeure::SetHeure(TypePositionPlage APosition, Cardinal APlace, TDateTime AValeur) {
  ModifierCellule(APosition, APlace, AValeur, &TypeInfosHeure::Heure, cHeure, u"H");
}

void TParametresLibelleHeure::SetVisibleEcran(TypePositionPlage APosition, Cardinal APlace, bool AValeur) {
  ModifierCellule(APosition, APlace, AValeur, &TypeInfosHeure::VisibleEcran, cVisibleEcran, u"VE");
}

void TParametresLibelleHeure::SetVisibleImpression(TypePositionPlage APosition, Cardinal APlace, bool AValeur) {
  ModifierCellule(APosition, APlace, AValeur, &TypeInfosHeure::VisibleImpression, cVisibleImpression, u"VI");
}

void TParametresLibelleHeure::SetLibelleHeures(const TypeLibelleHeures& AValeur) {
  const Cardinal derniere = DernierePlaceUtilisee();
  ModifierParties(*this, FLibelleHeures, AValeur, cLibelleHeures, [&](TEntreesModifiees& e) {
    for (int pos = 0; pos < kNombrePositionsPlage; ++pos)
      for (Cardinal pla = 0; pla <= derniere; ++pla) {
        const TypeInfosHeure& a = FLibelleHeures[static_cast<size_t>(pos)][pla];
        const TypeInfosHeure& n = AValeur[static_cast<size_t>(pos)][pla];
        if (a == n) continue;
        PartiesCellule(pos, static_cast<int>(pla), a, n,
                       [&](const String& nom, const auto& x, const auto& y) { e.Partie(nom, x, y); });
      }
  });
}

TypeInfosHeure TParametresLibelleHeure::CelluleParDefaut(TypePositionPlage APosition, Cardinal APlace,
                                                         TDateTime APremiereHeure) const {
  // A grid with no places per sequence has one place per sequence.
  const Cardinal s = std::max<Cardinal>(FParametresGrille.PlacesParSequence(), 1);
  const Integer m = FParametresGrille.DureeSequenceEnMinutes() / static_cast<Integer>(s);
  const Cardinal k = APlace + (APosition == TypePositionPlage::H_Fin ? 1 : 0);
  TypeInfosHeure c;
  c.Heure = APremiereHeure + static_cast<double>(k) * m * kMinute;
  c.VisibleEcran = c.VisibleImpression = k % s == 0;
  c.StrHeure = StrHeureLibelle(c.Heure);
  return c;
}

void TParametresLibelleHeure::RemplirLibellesHeures(TDateTime APremiereHeure) {
  const Cardinal derniere = DernierePlaceUtilisee();
  for (int pos = 0; pos < kNombrePositionsPlage; ++pos)
    for (Cardinal pla = 0; pla <= derniere; ++pla)
      FLibelleHeures[static_cast<size_t>(pos)][pla] =
          CelluleParDefaut(static_cast<TypePositionPlage>(pos), pla, APremiereHeure);
}

void TParametresLibelleHeure::RemplirLibellesHeuresParDefaut() {
  RemplirLibellesHeures(platform::EncoderHeure(8, 0, 0));
}

void TParametresLibelleHeure::RemplirLibellesHeuresParDefautPourImportZkt() {
  using P = TypePositionPlage;
  const TDateTime premiere = platform::EncoderHeure(8, 0, 0);
  const Cardinal derniere = DernierePlaceUtilisee();
  for (Cardinal pla = 0; pla <= derniere; ++pla) {
    const TypeInfosHeure d = CelluleParDefaut(P::H_Debut, pla, premiere);
    const TypeInfosHeure f = CelluleParDefaut(P::H_Fin, pla, premiere);
    SetVisibleEcran(P::H_Debut, pla, d.VisibleEcran);
    SetVisibleEcran(P::H_Fin, pla, f.VisibleEcran);
    SetVisibleImpression(P::H_Debut, pla, d.VisibleImpression);
    SetVisibleImpression(P::H_Fin, pla, f.VisibleImpression);
    SetHeure(P::H_Debut, pla, d.Heure);
    SetHeure(P::H_Fin, pla, f.Heure);
    SetStrHeure(P::H_Debut, pla, d.StrHeure);
    SetStrHeure(P::H_Fin, pla, f.StrHeure);
  }
}

void TParametresLibelleHeure::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                          TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  if (AIdentifiantMethode >= cStrHeure && AIdentifiantMethode <= cVisibleImpression) {
    const Cardinal pos = p.GetCardinal(u"POS"), pla = p.GetCardinal(u"PLA");
    // Past the array: ignored like an unknown entry.
    if (pos >= kNombrePositionsPlage || pla > kDernierePlaceLibelle) return;
    const auto position = static_cast<TypePositionPlage>(pos);
    switch (AIdentifiantMethode) {
      case cStrHeure:
        return SetStrHeure(position, pla, p.GetChaine(u"CH"));
      case cHeure:
        return SetHeure(position, pla, p.GetDateTime(u"H"));
      case cVisibleEcran:
        return SetVisibleEcran(position, pla, p.GetBoolean(u"VE"));
      default:
        return SetVisibleImpression(position, pla, p.GetBoolean(u"VI"));
    }
  }
  if (AIdentifiantMethode != cLibelleHeures) return;
  TypeLibelleHeures v = FLibelleHeures;
  const Cardinal derniere = DernierePlaceUtilisee();
  for (int pos = 0; pos < kNombrePositionsPlage; ++pos)
    for (Cardinal pla = 0; pla <= derniere; ++pla) {
      TypeInfosHeure& c = v[static_cast<size_t>(pos)][pla];
      PartiesCellule(pos, static_cast<int>(pla), c, c,
                     [&](const String& nom, auto&, auto& n) { LirePartie(p, nom, n); });
    }
  SetLibelleHeures(v);
}

}  // namespace model::params
