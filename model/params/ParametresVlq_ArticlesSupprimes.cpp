#include "model/params/ParametresVlq_ArticlesSupprimes.h"

#include "objectdb/NetXi.h"
#include "objectdb/References.h"

namespace model::params {

TArticlesSupprimes::TArticlesSupprimes() = default;
TArticlesSupprimes::~TArticlesSupprimes() = default;

core::String TArticlesSupprimes::NomDonnee(const objectdb::TXiClientServeur_& ATable) {
  core::String nom = objectdb::NomPersistantDeTable(&ATable);
  return nom.empty() ? ATable.ClassName() : nom;
}

objectdb::TXiClientServeur_* TArticlesSupprimes::Copies(objectdb::TXiClientServeur_& ATableConcernee) {
  const core::String nom = NomDonnee(ATableConcernee);
  auto& copies = FListeTables[nom];
  if (!copies) copies = objectdb::CreerTableDeMemeClasse(ATableConcernee);
  if (!copies) FListeTables.erase(nom);
  return FListeTables.count(nom) ? FListeTables[nom].get() : nullptr;
}

void TArticlesSupprimes::AjouterArticleSupprime(objectdb::TXiClientServeur_* ATableConcernee,
                                               core::Cardinal ANumeroArticleSupprime) {
  if (!ATableConcernee) return;
  objectdb::TXiClientServeur_* copies = Copies(*ATableConcernee);
  if (!copies || !ATableConcernee->Contenu(ANumeroArticleSupprime)) return;
  // Copied through a buffer of the copy table, which finalises it.
  void* record = copies->AllouerBufferTemporaire();
  ATableConcernee->GetContenuArticle_(ANumeroArticleSupprime, record);
  copies->CreerArticle_Untyped(record);
  copies->LibererBufferTemporaire(record);
}

void TArticlesSupprimes::AjouterContenuArticleSupprime(objectdb::TXiClientServeur_* ATableConcernee,
                                                       const void* AContenu) {
  if (!ATableConcernee || !AContenu) return;
  if (objectdb::TXiClientServeur_* copies = Copies(*ATableConcernee)) copies->CreerArticle_Untyped(AContenu);
}

void TArticlesSupprimes::EnleverArticleSupprime(const core::String& ANomDonnee, core::Cardinal AIdentArticleSupprime) {
  const auto it = FListeTables.find(ANomDonnee);
  if (it == FListeTables.end() || AIdentArticleSupprime == 0) return;
  try {
    const core::Cardinal numero = it->second->IdentEnNumero(AIdentArticleSupprime);
    if (numero != 0) it->second->DetruireArticle(numero);
  } catch (const std::exception&) {
    // A copy that cannot be found or withdrawn stays: the list is advisory.
  }
}

objectdb::TXiClientServeur_* TArticlesSupprimes::GetArticles(const objectdb::TXiClientServeur_* ATableConcernee) const {
  if (!ATableConcernee) return nullptr;
  const auto it = FListeTables.find(NomDonnee(*ATableConcernee));
  return it == FListeTables.end() ? nullptr : it->second.get();
}

}  // namespace model::params
