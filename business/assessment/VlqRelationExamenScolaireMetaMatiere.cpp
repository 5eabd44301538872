#include "business/assessment/VlqRelationExamenScolaireMetaMatiere.h"

#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/params/UtilitaireQdr_DefinitionBrevet.h"

namespace business::assessment {

namespace {

namespace mp = model::params;

constexpr core::Word kCoefficientDeux = 512;

core::Cardinal NumeroMetaMatiereHistoireDesArts() {
  auto* t = BaseVlq().MetaMatieres;
  return t ? t->TrouverNumeroDeLibelle(
                 mp::LibellesCourtsMetaMatiereBrevet[mp::TypeEnumereMetaMatiereBrevet::Histoire_Des_Arts], true)
           : 0;
}

}  // namespace

core::Cardinal TRelationExamenScolaireMetaMatiere::GetNumero(core::Cardinal ANumeroMetaMatiere,
                                                             core::Cardinal ANumeroExamenScolaire) {
  auto* t = BaseVlq().RelationsExamenScolaireMetaMatiere;
  return t ? t->NumeroArticleDExamenScolaireEtMetaMatiere(ANumeroExamenScolaire, ANumeroMetaMatiere) : 0;
}

bool TRelationExamenScolaireMetaMatiere::HistoireDesArtsDansSerieCollegeLV2EstConformeBrevet2011() {
  const TBaseVlq& b = BaseVlq();
  if (!b.ExamensScolaires || !b.RelationsExamenScolaireMetaMatiere) return false;
  const core::Cardinal examen = b.ExamensScolaires->NumeroArticleDeSerieBrevet(mp::TypeBrevet::BrevetSCLV2_LATIN);
  const core::Cardinal meta = NumeroMetaMatiereHistoireDesArts();
  if (!examen || !meta) return false;
  const auto* r = b.RelationsExamenScolaireMetaMatiere->Lire(GetNumero(meta, examen));
  return r && r->Coefficient == kCoefficientDeux;
}

bool TRelationExamenScolaireMetaMatiere::EstRelationHistoireDesArts(core::Cardinal ANumero) {
  auto* t = BaseVlq().RelationsExamenScolaireMetaMatiere;
  const auto* r = t && ANumero ? t->Lire(ANumero) : nullptr;
  if (!r) return false;
  const core::Cardinal meta = NumeroMetaMatiereHistoireDesArts();
  return meta && r->NumeroMetaMatiere == meta;
}

}  // namespace business::assessment
