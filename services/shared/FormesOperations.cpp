#include "services/shared/FormesOperations.h"

namespace services::shared {

TGardeTransaction::~TGardeTransaction() {
  if (!FTransaction) return;
  // Only reached while an exception is propagating: that one goes on.
  try {
    FTransaction->Rollback();
  } catch (...) {
  }
}

void TGardeTransaction::Commit() {
  auto t = std::move(FTransaction);
  if (t) t->Commit();
}

TRef<objectdb::IGestionResultatOperationTableau> NouveauResultatTableau(TypeResultatTableau AGenre,
                                                                        objectdb::TXiClientServeur_* ATable) {
  TRef<objectdb::IGestionResultatOperationTableau> r;
  switch (AGenre) {
    case TypeResultatTableau::Suppression: r = CreerResultatSuppressionTableau(); break;
    case TypeResultatTableau::Modification: r = CreerResultatModificationTableau(); break;
    case TypeResultatTableau::Creation: r = CreerResultatCreationTableau(); break;
  }
  r->SetTableXi(ATable);
  return r;
}

}  // namespace services::shared
