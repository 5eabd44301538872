#pragma once
// The results the data services of both layers share: the partial results
// of array operations, the refusals of one record, the cancellations counted
// apart, the refusal for lack of rights and the two letter-template errors.
// Each message is a resource text, looked up each time it is asked for.
// The classes a peer may send back are declared to the class registry at
// start-up (DeclarerResultatsBase), so that they are rebuilt as themselves.
#include "objectdb/OrdresReseau.h"
#include "objectdb/ResultatOperationTableau.h"

namespace services::shared {

using core::String;
using core::TRef;

// A result class whose message is a resource text (GetMessage is defined
// beside the resource); the product services' results are declared with it too.
#define QUORVEL_RESULTAT_MESSAGE(C, Parent)                    \
  class C : public Parent {                                    \
    QUORVEL_CLASSE(C, Parent)                                  \
                                                               \
   public:                                                     \
    explicit C(bool ADetacher = true) : Parent(ADetacher) {}   \
    String GetMessage() override;                              \
  };

QUORVEL_RESULTAT_MESSAGE(TResultatBaseSuppressionTableauPartielle, objectdb::TResultatOperationTableau)
QUORVEL_RESULTAT_MESSAGE(TResultatBaseModificationTableauPartielle, objectdb::TResultatOperationTableau)
QUORVEL_RESULTAT_MESSAGE(TResultatBaseCreationTableauPartielle, objectdb::TResultatOperationTableau)

// An error and a cancellation: counted among the failures and the cancellations.
class TResultatBaseAnnulationTraitementAvecErreur : public objectdb::TResultatBase {
  QUORVEL_CLASSE(TResultatBaseAnnulationTraitementAvecErreur, objectdb::TResultatBase)

 public:
  using objectdb::TResultatBase::TResultatBase;
  String GetMessage() override;
  bool GetEstAnnulation() override { return true; }
};

// A cancellation that is no error: counted among the cancellations only.
class TResultatBaseAnnulationTraitementSansErreur : public core::TResultat {
  QUORVEL_CLASSE(TResultatBaseAnnulationTraitementSansErreur, core::TResultat)

 public:
  using core::TResultat::TResultat;
  String GetMessage() override;
  bool GetEstAnnulation() override { return true; }
};

// A receiver recognises a refusal for lack of rights by this interface.
struct IResultatBaseDroitsInsuffisants : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}");
};

class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur,
                                        public virtual IResultatBaseDroitsInsuffisants {
  QUORVEL_CLASSE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)

 public:
  using TResultatBaseAnnulationTraitementAvecErreur::TResultatBaseAnnulationTraitementAvecErreur;
  String GetMessage() override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// Errors of one record, and the letter-template service's two.
QUORVEL_RESULTAT_MESSAGE(TResultatBaseSuppressionElementImpossible, objectdb::TResultatBase)
QUORVEL_RESULTAT_MESSAGE(TResultatBaseModificationElementImpossible, objectdb::TResultatBase)
QUORVEL_RESULTAT_MESSAGE(TResultatBaseModificationElementParDefautImpossible, objectdb::TResultatBase)
QUORVEL_RESULTAT_MESSAGE(TResultatLettreOriginaleInexistante, objectdb::TResultatBase)
QUORVEL_RESULTAT_MESSAGE(TResultatRepertoireLettresOriginalesInexistant, objectdb::TResultatBase)

// A new partial result of each kind, as the recording interface the array
// operations start with: deletion for SupprimerTableau, creation for the
// array creations, modification for every other array operation.
TRef<objectdb::IGestionResultatOperationTableau> CreerResultatSuppressionTableau();
TRef<objectdb::IGestionResultatOperationTableau> CreerResultatModificationTableau();
TRef<objectdb::IGestionResultatOperationTableau> CreerResultatCreationTableau();

// Declares the nine classes a peer may send (idempotent; also run at start-up).
void DeclarerResultatsBase();

}  // namespace services::shared
