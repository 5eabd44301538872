#include "model/params/ParametresVLQ_Notation.h"

#include "model/params/ModificationParametres.h"

namespace model::params {

using core::TCustomParametres;
using core::TDictionnaireParametres;

void TParametresNotation::Initialiser() {
  FGenreHyperNoteParDefaut = TypeGenreHyperNote::SurLEtablissement;
  FEcartHyperNoteHaut = 2;
  FEcartHyperNoteBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  FBaremeServiceNotation = 5120;
  FTableauTailleMaxAppreciation.fill(255);
}

void TParametresNotation::SetGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur) {
  ModifierParametre(*this, FGenreHyperNoteParDefaut, AValeur, cGenreHyperNoteParDefaut, [&] {
    return TCustomParametres{MakeCardinal(static_cast<Cardinal>(FGenreHyperNoteParDefaut))};
  });
}

void TParametresNotation::SetEcartHyperNoteHaut(Cardinal AValeur) {
  ModifierParametre(*this, FEcartHyperNoteHaut, AValeur, cEcartHyperNoteHaut,
                    [&] { return TCustomParametres{MakeCardinal(FEcartHyperNoteHaut)}; });
}

void TParametresNotation::SetEcartHyperNoteBas(Cardinal AValeur) {
  ModifierParametre(*this, FEcartHyperNoteBas, AValeur, cEcartHyperNoteBas,
                    [&] { return TCustomParametres{MakeCardinal(FEcartHyperNoteBas)}; });
}

void TParametresNotation::SetAfficherMoyenneGenerale(bool AValeur) {
  ModifierParametre(*this, FAfficherMoyenneGenerale, AValeur, cAfficherMoyenneGenerale,
                    [&] { return TCustomParametres{MakeBoolean(FAfficherMoyenneGenerale)}; });
}

void TParametresNotation::SetResultatAfficherRegroupement(bool AValeur) {
  ModifierParametre(*this, FResultatAfficherRegroupement, AValeur, cResultatAfficherRegroupement,
                    [&] { return TCustomParametres{MakeBoolean(FResultatAfficherRegroupement)}; });
}

void TParametresNotation::SetNotationParDefaut(TypeGenreNotation AValeur) {
  ModifierParametre(*this, FNotationParDefaut, AValeur, cNotationParDefaut, [&] {
    return TCustomParametres{MakeCardinal(static_cast<Cardinal>(FNotationParDefaut))};
  });
}

void TParametresNotation::SetBaremeServiceNotation(Cardinal AValeur) {
  ModifierParametre(*this, FBaremeServiceNotation, AValeur, cBaremeServiceNotation,
                    [&] { return TCustomParametres{MakeCardinal(FBaremeServiceNotation)}; });
}

void TParametresNotation::SetTableauTailleMaxAppreciation(const TypeTableauTailleMaxAppreciation& AValeur) {
  ModifierParties(*this, FTableauTailleMaxAppreciation, AValeur, cTableauTailleMaxAppreciation,
                  [&](TEntreesModifiees& e) {
                    for (int g = 0; g < kNombreGenresAppreciation; ++g)
                      e.Partie(NomNumerote(u"App", g), FTableauTailleMaxAppreciation[static_cast<size_t>(g)],
                               AValeur[static_cast<size_t>(g)]);
                  });
}

void TParametresNotation::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                      TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cGenreHyperNoteParDefaut: {
      const Cardinal o = p.GetCardinal(u"");
      if (o > static_cast<Cardinal>(kDernierGenreHyperNote)) return;
      return SetGenreHyperNoteParDefaut(static_cast<TypeGenreHyperNote>(o));
    }
    case cEcartHyperNoteHaut:
      return SetEcartHyperNoteHaut(p.GetCardinal(u""));
    case cEcartHyperNoteBas:
      return SetEcartHyperNoteBas(p.GetCardinal(u""));
    case cAfficherMoyenneGenerale:
      return SetAfficherMoyenneGenerale(p.GetBoolean(u""));
    case cResultatAfficherRegroupement:
      return SetResultatAfficherRegroupement(p.GetBoolean(u""));
    case cNotationParDefaut: {
      const Cardinal o = p.GetCardinal(u"");
      if (o > static_cast<Cardinal>(kDernierGenreNotation)) return;
      return SetNotationParDefaut(static_cast<TypeGenreNotation>(o));
    }
    case cBaremeServiceNotation:
      return SetBaremeServiceNotation(p.GetCardinal(u""));
    case cTableauTailleMaxAppreciation: {
      TypeTableauTailleMaxAppreciation v = FTableauTailleMaxAppreciation;
      for (int g = 0; g < kNombreGenresAppreciation; ++g) LirePartie(p, NomNumerote(u"App", g), v[static_cast<size_t>(g)]);
      return SetTableauTailleMaxAppreciation(v);
    }
    default:
      return;
  }
}

}  // namespace model::params
