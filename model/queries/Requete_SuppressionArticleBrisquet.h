#pragma once
// For a teacher's own copy of the base: records the rows deleted here that
// the copy already holds (their ident is at most the counter recorded for
// their table when the copy was generated), so that they can be deleted
// there too. Rows created since then are not recorded. Holds the base's
// table list and the two objects of the single-teacher parameter set, owns
// none of them.
#include <vector>

#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVlq_ArticlesSupprimes.h"
#include "objectdb/BaseXi.h"
#include "objectdb/Publisher.h"

namespace model::queries {

class TRequeteSuppressionArticleBrisquet : public objectdb::TRequetesXi {
 public:
  TRequeteSuppressionArticleBrisquet(std::vector<objectdb::TXi*> AListeTable,
                                     model::params::TCompteurIdentBaseDOrigine* ACompteurIdentBaseDOrigine,
                                     model::params::TArticlesSupprimes* AArticlesSupprimes)
      : FListeTable(std::move(AListeTable)),
        FCompteurIdentBaseDOrigine(ACompteurIdentBaseDOrigine),
        FArticlesSupprimes(AArticlesSupprimes) {}

  // AXiClassName names the table exactly (the first of that class name in
  // the base's order); a name that matches no table records nothing. A
  // number naming no row of the table raises EExceptionArticleInexistant.
  void AjouterArticleASupprimer(const core::String& AXiClassName, core::Cardinal ANumeroArticleSupprime);

  // Handler of the base's change notifications (the path after "XICS":
  // class name, operation, article number): only "AvantSuppression"
  // records the row, while it still exists.
  void OnAvantSuppressionArticles(objectdb::TPublisher& APublisher, const objectdb::TypeCheminEvenement& AChemin,
                                  void* AArgument);

  // Subscribes the handler to the base's change notifications when a copy
  // holds rows of some table (a counter is recorded for it): a base that
  // never gave a copy pays nothing on its changes. True when subscribed.
  bool Abonner(objectdb::TPublisherBaseXi& APublisher);

 private:
  objectdb::TXiClientServeur_* Table(const core::String& AXiClassName) const;

  std::vector<objectdb::TXi*> FListeTable;                           // not owned
  model::params::TCompteurIdentBaseDOrigine* FCompteurIdentBaseDOrigine;  // not owned
  model::params::TArticlesSupprimes* FArticlesSupprimes;                  // not owned
};

}  // namespace model::queries
