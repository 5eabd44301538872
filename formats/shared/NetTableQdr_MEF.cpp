#include "formats/shared/NetTableQdr_MEF.h"

#include "core/MetaInfo.h"
#include "core/ProprietesPubliees.h"
#include "objectdb/NetXi.h"

namespace formats::shared {

namespace ms = model::shared;
using P = TypeProduitQuorvel;

// ---- older layouts ----

TRef<core::IErreur> EtapeCleMEF(const TNetXiQdr& ANetXi, const TypeMEF& X) {
  auto* table = static_cast<TXiMEF*>(ANetXi.Xi());
  const Cardinal existant = table->NumeroArticleDeCodeEtCode2(X.Code, X.Code2);
  const Cardinal cible = existant != 0 ? table->Lire(existant)->Ident : X.Ident;
  if (core::TDictionnaireConvertisseurs* dictionnaire = ANetXi.Convertisseurs()) {
    try {
      dictionnaire->AjouterTranslation(kTranslateurMEFAvant12, X.Ident, cible);
    } catch (const core::EDoublonsNonAutorises&) {
      // An ident stored twice keeps its first translation; the reading
      // loop reports the second row's ident.
    }
  }
  if (existant != 0) return core::CreerRef<objectdb::TErreurAbandonLectureArticle>();
  return {};
}

objectdb::TNetXi* InstancierMEF(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiMEF, TNetMEF>(
      ANetBase, u"MEF",
      {RegleLue<TNetMEFZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
       RegleLue<TNetMEFZKTAvant1700>(P::Tzq_ZKT, &VersionAvantSurDe<4, 17>),
       RegleLue<TNetMEFVLQAvant10_0_1>(P::Tzq_VELMARE, &VersionAvantDe<10, 0, 1>),
       RegleLue<TNetMEFVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
       RegleLue<TNetMEFVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>)});
  AjouterTranslateurUnique(r, kTranslateurMEFAvant12,
                           ANetBase.GetProduitLu() == P::Tzq_VELMARE && VersionAvantSurDe<4, 12>(ANetBase.GetVersion()),
                           [] { return core::Creer<core::TTranslateurCardinal>(); });
  return r;
}

}  // namespace formats::shared
