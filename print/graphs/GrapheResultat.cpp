#include "print/graphs/GrapheResultat.h"

#include "model/params/ParametresVLQ_Notation.h"
#include "model/queries/BaseXiVlq.h"

namespace print::graphs {

namespace {

constexpr core::StringView kTitreNominatif = u"EstTitreNominatif";
constexpr core::StringView kComparaison = u"EstGrapheComparaison";
constexpr core::StringView kPiedMatiere = u"AvecLignePiedMatiere";

double BaremeDeLaBase() {
  using model::queries::TContexteBaseCourante;
  const auto* base = TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
  const auto* notation = base ? base->ParametresNotation() : nullptr;
  return notation ? static_cast<double>((notation->BaremeServiceNotation() & 0xFFFF) >> 8) : 0;
}

}  // namespace

TOptionsGrapheResultat::TOptionsGrapheResultat()
    : FOptionsMultiImprimableBulletin(std::make_unique<TOptionsMultiImprimableBulletin>()) {}

void TOptionsGrapheResultat::LireProps(const TProprietes& AProps) {
  TOptionsImprimableGraphe::LireProps(AProps);
  LireSiPresent(AProps, kTitreNominatif, FEstTitreNominatif);
  LireSiPresent(AProps, kComparaison, FEstGrapheComparaison);
  LireSiPresent(AProps, kPiedMatiere, FAvecLignePiedMatiere);
}

void TOptionsGrapheResultat::EcrireProps(TProprietes& AProps) const {
  TOptionsImprimableGraphe::EcrireProps(AProps);
  AProps.Affecter(kTitreNominatif, FEstTitreNominatif);
  AProps.Affecter(kComparaison, FEstGrapheComparaison);
  AProps.Affecter(kPiedMatiere, FAvecLignePiedMatiere);
}

void TOptionsGrapheResultat::InitTitre(TypeImpGrapheResultat AGraphe) {
  switch (AGraphe) {
    case TypeImpGrapheResultat::impAraignee: FTitre = u"Profil"; return;
    case TypeImpGrapheResultat::impHistogrammeMoyennes: FTitre = u"Histogramme des moyennes"; return;
    case TypeImpGrapheResultat::impHistogrammeEcart: FTitre = u"Ecart des moyennes"; return;
    case TypeImpGrapheResultat::impHistogrammeEvolution: FTitre = u"Evolution annuelle"; return;
  }
  FTitre.clear();
}

TGrapheResultat::TGrapheResultat() : FBareme{BaremeDeLaBase(), 0} {}

void TGrapheServive::RemplirTableIndiceAvecListeCardinal(const TListeInfosImpression& AListe,
                                                         core::TypeTableauIndices& ATable) {
  if (ATable.Table.empty()) return;
  for (const TypeInfosImpression& infos : AListe)
    core::AjouterIndiceTableauNonTrie(ATable, infos.FNumeroEleve != 0 ? infos.FNumeroEleve : infos.FNumeroClasse);
}

}  // namespace print::graphs
