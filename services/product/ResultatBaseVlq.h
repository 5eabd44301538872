#pragma once
// The results only product services raise, declared at start-up in this
// order so that a peer's instance is rebuilt as itself. None is a
// cancellation; TResultatErreurFichierPhoto is not even an error (so an
// array operation counts it as a success).
#include "objectdb/OrdresReseau.h"

namespace services::product {

using core::String;

#define QUORVEL_RESULTAT_VLQ(C, Parent)      \
  class C : public Parent {                  \
    QUORVEL_CLASSE(C, Parent)                \
                                             \
   public:                                   \
    explicit C(bool ADetacher = true) : Parent(ADetacher) {} \
    String GetMessage() override;            \
  };
QUORVEL_RESULTAT_VLQ(TResultatBaseLoginDejaUtilise, objectdb::TResultatBase)
QUORVEL_RESULTAT_VLQ(TResultatErreurFichierPhoto, core::TResultat)
QUORVEL_RESULTAT_VLQ(TResultatCourrierModeleOriginalInexistant, objectdb::TResultatBase)
QUORVEL_RESULTAT_VLQ(TResultatErreurFichierCourrier, objectdb::TResultatBase)
QUORVEL_RESULTAT_VLQ(TResultatErreurLogiqueMetier, objectdb::TResultatBase)
#undef QUORVEL_RESULTAT_VLQ

// Declares the five classes, then TExceptionFichierExistant (idempotent;
// also run at start-up).
void DeclarerResultatsVlq();

}  // namespace services::product
