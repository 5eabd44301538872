#include "services/product/ImplServiceVlq_RelationMetaMatiereEleve.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"

namespace services::product {

namespace as = model::assessment;
using as::TypeRelationMetaMatiereEleve;
using shared::TypeResultatTableau;

namespace {

as::TXiRelationMetaMatiereEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRelationMetaMatiereEleve(); }

}  // namespace

TRef<core::IResultat> TServiceRelationMetaMatiereEleve::Creer(Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve,
                                                              Cardinal ANumeroMatiere, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiMetaMatiere()->VerifierReference(ANumeroMetaMatiere, false);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiMatiere()->VerifierReference(ANumeroMatiere, true);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeRelationMetaMatiereEleve& r) {
    r.NumeroMetaMatiere = ANumeroMetaMatiere;
    r.NumeroEleve = ANumeroEleve;
    r.NumeroMatiere = ANumeroMatiere;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationMetaMatiereEleve::CreerTableauPourTableauEleve(const TNumeros& ATableauEleves,
                                                                                     Cardinal AMetaMatiere,
                                                                                     Cardinal AMatiere,
                                                                                     TOption AOption) {
  return shared::OperationTableau(TypeResultatTableau::Creation, &Table(FBaseXiVlq), ATableauEleves, AOption,
                                  [&](Cardinal e) {
                                    Cardinal cree = 0;
                                    return Creer(AMetaMatiere, e, AMatiere, cree);
                                  });
}

TRef<core::IResultat> TServiceRelationMetaMatiereEleve::ModifierMetaMatiere(Cardinal ANumero,
                                                                            Cardinal ANumeroMetaMatiere) {
  BaseVlq(FBaseXiVlq).XiMetaMatiere()->VerifierReference(ANumeroMetaMatiere, false);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero,
                          [&](TypeRelationMetaMatiereEleve& r) { r.NumeroMetaMatiere = ANumeroMetaMatiere; });
  return {};
}

TRef<core::IResultat> TServiceRelationMetaMatiereEleve::ModifierMatiere(Cardinal ANumero, Cardinal ANumeroMatiere) {
  BaseVlq(FBaseXiVlq).XiMatiere()->VerifierReference(ANumeroMatiere, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero,
                          [&](TypeRelationMetaMatiereEleve& r) { r.NumeroMatiere = ANumeroMatiere; });
  return {};
}

TRef<core::IResultat> TServiceRelationMetaMatiereEleve::ModifierMetaMatiereTableau(const TNumeros& ATableau,
                                                                                   Cardinal AMetaMatiere,
                                                                                   TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierMetaMatiere(n, AMetaMatiere); });
}

TRef<core::IResultat> TServiceRelationMetaMatiereEleve::Supprimer(Cardinal ANumero) {
  DetruireVerifie(Table(FBaseXiVlq), ANumero);
  return {};
}

TRef<core::IResultat> TServiceRelationMetaMatiereEleve::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
