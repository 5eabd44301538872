#include "model/queries/Requete_SuppressionArticleBrisquet.h"

#include <algorithm>

namespace model::queries {

objectdb::TXiClientServeur_* TRequeteSuppressionArticleBrisquet::Table(const core::String& AXiClassName) const {
  for (objectdb::TXi* t : FListeTable)
    if (t && t->ClassName() == AXiClassName) return dynamic_cast<objectdb::TXiClientServeur_*>(t);
  return nullptr;
}

void TRequeteSuppressionArticleBrisquet::AjouterArticleASupprimer(const core::String& AXiClassName,
                                                                  core::Cardinal ANumeroArticleSupprime) {
  objectdb::TXiClientServeur_* table = Table(AXiClassName);
  if (!table) return;
  const core::Cardinal compteur = FCompteurIdentBaseDOrigine->GetCompteurIdent(AXiClassName);
  if (compteur == 0) return;  // no copy generated holds this table's rows
  if (table->NumeroEnIdentEx(ANumeroArticleSupprime) <= compteur)
    FArticlesSupprimes->AjouterArticleSupprime(table, ANumeroArticleSupprime);
}

void TRequeteSuppressionArticleBrisquet::OnAvantSuppressionArticles(objectdb::TPublisher&,
                                                                    const objectdb::TypeCheminEvenement& AChemin,
                                                                    void*) {
  core::String classe;
  objectdb::TypeOperation operation;
  core::Integer numero = 0;
  objectdb::TPublisherStd::NetXiOpEtArticle(AChemin, classe, operation, numero);
  if (operation == objectdb::TypeOperation::cNotifAvantSuppression && numero > 0)
    AjouterArticleASupprimer(classe, static_cast<core::Cardinal>(numero));
}

bool TRequeteSuppressionArticleBrisquet::Abonner(objectdb::TPublisherBaseXi& APublisher) {
  const bool copie = std::any_of(FListeTable.begin(), FListeTable.end(), [this](objectdb::TXi* t) {
    return t && FCompteurIdentBaseDOrigine->GetCompteurIdent(t->ClassName()) != 0;
  });
  return copie && APublisher.AbonnerXiCS(
                      nullptr, objectdb::TypeOperation::cNotifGenerique, 0,
                      objectdb::CallbackDe<&TRequeteSuppressionArticleBrisquet::OnAvantSuppressionArticles>(this));
}

}  // namespace model::queries
