#pragma once
// The rows deleted from a base exchanged with the single-teacher edition,
// kept per table so that they can be listed or withdrawn later: one copy
// table per table, of the same class and record type, under the table's
// data name. The dictionary owns the copy tables.
#include <map>
#include <memory>

#include "core/Types.h"
#include "objectdb/XiClientServeur.h"

namespace model::params {

class TArticlesSupprimes {
 public:
  TArticlesSupprimes();
  ~TArticlesSupprimes();
  TArticlesSupprimes(const TArticlesSupprimes&) = delete;
  TArticlesSupprimes& operator=(const TArticlesSupprimes&) = delete;

  // Copies row ANumeroArticleSupprime of ATableConcernee into its copy
  // table (created empty on first use); a row the table does not hold adds
  // nothing. Call it before the row is destroyed.
  void AjouterArticleSupprime(objectdb::TXiClientServeur_* ATableConcernee, core::Cardinal ANumeroArticleSupprime);
  // The same from a row's content (a buffer of ATableConcernee's record),
  // as a stored list gives it back.
  void AjouterContenuArticleSupprime(objectdb::TXiClientServeur_* ATableConcernee, const void* AContenu);
  // Deletes the copy of persistent identifier AIdentArticleSupprime from the
  // copy table filed under ANomDonnee; an unknown name or identifier, or a
  // failed deletion, changes nothing.
  void EnleverArticleSupprime(const core::String& ANomDonnee, core::Cardinal AIdentArticleSupprime);
  // The copy table of that table, or none.
  objectdb::TXiClientServeur_* GetArticles(const objectdb::TXiClientServeur_* ATableConcernee) const;
  // Frees every copy table.
  void Vider() { FListeTables.clear(); }
  core::Integer NombreTables() const { return static_cast<core::Integer>(FListeTables.size()); }

  // The name under which the copies of a table are filed: its persisted
  // form's name, or its class name for a table without one.
  static core::String NomDonnee(const objectdb::TXiClientServeur_& ATable);

 private:
  // The copy table of that table, made empty on first use; nil when none can be made.
  objectdb::TXiClientServeur_* Copies(objectdb::TXiClientServeur_& ATableConcernee);

  std::map<core::String, std::unique_ptr<objectdb::TXiClientServeur_>> FListeTables;
};

}  // namespace model::params
