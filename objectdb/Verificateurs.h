#pragma once
// Record, table and base verifiers. A record check tests the current record
// of a table and may correct it; a table verifier runs its record checks
// over every record; a base verifier runs the table verifiers of all
// tables. Every run uses the intersection of the verifier's own options and
// those passed in, and reports one error whose message lists every problem,
// one per line ("\r\n").
//
// A correction that leaves its test failing is retried at most
// kCorrectionsMaximum times on one record, then reported and given up.
//
// Ownership: a table verifier owns its record checks, a base verifier its
// table verifiers; the base and tables are referenced.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/Tableaux.h"
#include "core/Verification.h"
#include "objectdb/BaseXi.h"

namespace objectdb {

using core::TOptionsVerification;
using core::TypeOptionsVerification;
using core::TypeOptionVerification;

// Tells whether a record is exempt from a check.
struct IIgnorerVerificationArticle : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{9A41C2E7-6B3D-4F08-8E5A-1D7C0B92F364}");
  virtual bool IgnorerVerification(Cardinal ANumeroArticle, const void* AContenu) = 0;
};

class TOptionsVerificationArticle : public TOptionsVerification {
 public:
  explicit TOptionsVerificationArticle(TypeOptionsVerification AOptions) : TOptionsVerification(AOptions, false) {}
  Integer FNumeroCorrection = 0;
  bool FVerifierCorrection = true;
  bool FVerifierArticleSuivant = true;
  // The problems of the run, one per line.
  String FTexte;
};

class TVerificationArticle : public core::TCustomVerifiable {
 public:
  static constexpr Integer kCorrectionsMaximum = 8;

  explicit TVerificationArticle(TRef<IIgnorerVerificationArticle> AIgnorer = {});

  void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
    FBaseXi = ABaseXi;
    FXiObj = AXi;
  }
  // A failing record check stays active.
  void SurErreurVerification(TOptionsVerification*, core::IErreur*) override {}

  [[nodiscard]] virtual TRef<core::IErreur> Tester(TOptionsVerificationArticle&) { return {}; }
  // Nothing to correct by default: nothing to test again.
  [[nodiscard]] virtual TRef<core::IErreur> Corriger(TOptionsVerificationArticle& AOptions) {
    AOptions.FVerifierCorrection = false;
    return {};
  }
  [[nodiscard]] TRef<core::IErreur> ModificationArticle(Cardinal ANumeroArticle, const void* AContenu);
  [[nodiscard]] TRef<core::IErreur> SuppressionArticle(Cardinal ANumeroArticle);

  // Whether Tester reads the table's window; a check that reads the record
  // only through GetArticle() says no, and a walk whose checks all say no
  // positions on each record without copying it into the window.
  virtual bool LitLaFenetre() const { return true; }
  // A check that reads only the record and changes nothing but its own
  // look-ups can answer from the record handed to it: true when Tester
  // would find nothing on it. The walk then skips the check's full run on
  // that record; false (the default) sends it through that run as before.
  virtual bool TestReussi(const void* /*AArticle*/) { return false; }
  // One check on the current record, its problems added to the run's text.
  void VerifierArticleCourant(TOptionsVerificationArticle& AOptions);

  const void* GetArticle() const;
  Cardinal NumeroArticleCourant() const { return FXiObj ? FXiObj->NumArticleCourant : 0; }
  [[nodiscard]] TRef<core::IErreur> GenerationErreurStandard(const String& AInfos, Cardinal ANumeroArticle) const;
  String StrNumeroArticleCourant() const;
  static void ChainerErreurEtDetruireErreurFille(String& AStrErreur, TRef<core::IErreur>& AErreurFille);

  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  TRef<IIgnorerVerificationArticle> FIgnorerVerificationArticle;
};

// Its correction deletes the current record and stops the other checks on it.
class TVerificationArticleCorrectionSuppression : public TVerificationArticle {
 public:
  using TVerificationArticle::TVerificationArticle;
  [[nodiscard]] TRef<core::IErreur> Corriger(TOptionsVerificationArticle& AOptions) override;
};

class TVerificateurTable : public core::TCustomVerifiable {
 public:
  TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi, bool AAvecInit = true);
  // Subclasses add their checks (the base operation empties the list).
  virtual void Initialiser() { FVerificateursArticles.clear(); }

  String ClassXi() const { return FXiObj ? FXiObj->ClassName() : String(); }
  void AjouterVerificationArticle(std::unique_ptr<TVerificationArticle, core::TLibereur> AVerification);
  // Frees the first check of class C (or a subclass).
  template <class C>
  void EnleverVerificationArticle() {
    for (auto it = FVerificateursArticles.begin(); it != FVerificateursArticles.end(); ++it)
      if (dynamic_cast<C*>(it->get())) {
        FVerificateursArticles.erase(it);
        return;
      }
  }
  size_t NombreVerifications() const { return FVerificateursArticles.size(); }

  [[nodiscard]] TRef<core::IErreur> Verifier(TOptionsVerification* AOptions) override;
  [[nodiscard]] static TRef<core::IErreur> VerifierUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TOptionsVerification* AOptions,
                                                            std::unique_ptr<TVerificationArticle, core::TLibereur> AVerification);

  // Whether the user interface has pending messages (long runs give way).
  std::function<bool()> FMessagesEnAttente;

 protected:
  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;
  std::vector<std::unique_ptr<TVerificationArticle, core::TLibereur>> FVerificateursArticles;
};

class TOptionsVerificationBase : public TOptionsVerification {
 public:
  TOptionsVerificationBase(TBaseXi* ABaseXi, TypeOptionsVerification AOptions, bool AEstTemporaire)
      : TOptionsVerification(AOptions, AEstTemporaire), FBaseXi(ABaseXi) {}
  void SetTableEnErreur(Integer ATable) { FTablesEnErreur.push_back(ATable); }
  TBaseXi* FBaseXi;
  std::vector<Integer> FTablesEnErreur;
};

class TVerificateurBase : public core::TCustomVerifiable {
 public:
  explicit TVerificateurBase(TBaseXi* ABaseXi);
  // Fills the table verifiers, then FaireApresCreation.
  void AfterConstruction() override;

  virtual void InitialiserVerificateursTables() = 0;
  virtual void FaireApresCreation() {}
  [[nodiscard]] virtual TRef<core::IErreur> TraiterAvantVerifier(TOptionsVerificationBase&) { return {}; }
  [[nodiscard]] virtual TRef<core::IErreur> TraiterApresVerifier(TOptionsVerificationBase&) { return {}; }

  void AjouterVerificateurTable(std::unique_ptr<TVerificateurTable, core::TLibereur> AVerificateur);
  TVerificateurTable* GetVerificateurTable(const TXiClientServeur_* AXi) const;
  [[nodiscard]] TRef<core::IErreur> Verifier(TOptionsVerification* AOptions) override;
  // The tables of the last run that reported an error, in the base's order.
  const std::vector<Integer>& TablesEnErreur() const { return FTablesEnErreur; }

  std::function<bool()> FMessagesEnAttente;

 protected:
  TBaseXi* FBaseXi;
  std::map<String, std::unique_ptr<TVerificateurTable, core::TLibereur>> FDictionnaireVerificateurTable;
  std::vector<Integer> FTablesEnErreur;
};

}  // namespace objectdb
