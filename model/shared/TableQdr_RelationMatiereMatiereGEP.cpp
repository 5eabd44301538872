#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"

namespace model::shared {

Cardinal TXiRelationMatiereMatiereGEP::NumeroMatiereGEPDeMatiereEtDEtablissement(Cardinal ANumeroMatiere,
                                                                                 Cardinal ANumeroEtablissement) {
  for (Cardinal g : NumerosMatieresGEPDeMatiereNumero(ANumeroMatiere)) {
    const TypeMatiereGEP* m = g ? FTableMatiereGEP->Lire(g) : nullptr;
    if (m && m->NumeroEtablissementBase == ANumeroEtablissement) return g;
  }
  return 0;
}

void TXiRelationMatiereMatiereGEP::CodeEtLibelleSconetDeMatiereNumero(Cardinal ANumeroMatiere, String& ACodeSconet,
                                                                      String& ALibelleSconet) {
  ACodeSconet.clear();
  ALibelleSconet.clear();
  const TCardinalDynArray liens = NumerosArticlesDeMatiereNumero(ANumeroMatiere);
  if (liens.empty()) return;
  const TypeRelationMatiereMatiereGEP* r = Lire(liens.front());
  ACodeSconet = r->MatriculeMatiereGEP.TexteSansControle();
  ALibelleSconet = r->CodeMatiereGEP.TexteSansControle();
}

Cardinal TXiRelationMatiereMatiereGEP::NumeroMatiereAssocieeALaMatiereGEPNumero(Cardinal ANumeroMatiereGEP) {
  const String code = Rogner(FTableMatiereGEP->StrCodeMatiereGEP(ANumeroMatiereGEP));
  const TCardinalDynArray matieres = NumerosMatieresDeMatiereGEPNumero(ANumeroMatiereGEP);
  Cardinal resultat = matieres.empty() ? 0 : matieres.front();
  // The walk goes on past a match: the last subject carrying the code wins.
  for (Cardinal matiere : matieres)
    if (Rogner(FTableMatiere->StrCodeMatiere(matiere)) == code) resultat = matiere;
  return resultat;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeRelationMatiereMatiereGEP);
