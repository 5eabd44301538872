#include "objectdb/Verificateurs.h"

namespace objectdb {

using core::IErreur;
using core::NouvelleErreur;

namespace {
bool Avec(const TypeOptionsVerification& AOptions, TypeOptionVerification AOption) { return AOptions.Contient(AOption); }

void AjouterLigne(String& ATexte, const String& ALigne) {
  if (ALigne.empty()) return;
  if (!ATexte.empty()) ATexte += u"\r\n";
  ATexte += ALigne;
}
}  // namespace

// ---- TVerificationArticle ----

TVerificationArticle::TVerificationArticle(TRef<IIgnorerVerificationArticle> AIgnorer)
    : core::TCustomVerifiable(true), FIgnorerVerificationArticle(std::move(AIgnorer)) {
  SetOptionsVerification(GetOptionsVerification() + TypeOptionsVerification{TypeOptionVerification::OV_AvecCorrection});
}

const void* TVerificationArticle::GetArticle() const {
  return FXiObj ? FXiObj->Contenu(FXiObj->NumArticleCourant) : nullptr;
}

TRef<IErreur> TVerificationArticle::GenerationErreurStandard(const String& AInfos, Cardinal ANumeroArticle) const {
  const Cardinal numero = ANumeroArticle != 0 ? ANumeroArticle : NumeroArticleCourant();
  return NouvelleErreur(core::FormaterMessage(u"%s (Table %s ArticleNumero %d)",
                                              {AInfos, FXiObj ? FXiObj->ClassName() : String(), core::Int64(numero)}));
}

String TVerificationArticle::StrNumeroArticleCourant() const {
  return core::FormaterMessage(u" Numero = %d", {core::Int64(NumeroArticleCourant())});
}

void TVerificationArticle::ChainerErreurEtDetruireErreurFille(String& AStrErreur, TRef<IErreur>& AErreurFille) {
  if (!AErreurFille) return;
  AjouterLigne(AStrErreur, AErreurFille->GetMessage());
  AErreurFille.Reset();
}

TRef<IErreur> TVerificationArticle::ModificationArticle(Cardinal ANumeroArticle, const void* AContenu) {
  bool fait = false;
  try {
    fait = FXiObj && FXiObj->ModifierArticle_Untyped(ANumeroArticle, AContenu);
  } catch (...) {
    fait = false;
  }
  return GenerationErreurStandard(fait ? u"Modification article effectuée" : u"Modification article impossible",
                                  ANumeroArticle);
}

TRef<IErreur> TVerificationArticle::SuppressionArticle(Cardinal ANumeroArticle) {
  bool fait = false;
  try {
    fait = FXiObj && FXiObj->DetruireArticle(ANumeroArticle);
  } catch (...) {
    fait = false;
  }
  return GenerationErreurStandard(fait ? u"Suppression article effectuée" : u"Suppression article impossible",
                                  ANumeroArticle);
}

void TVerificationArticle::VerifierArticleCourant(TOptionsVerificationArticle& AOptions) {
  if (!GetVerificationActive() || !FXiObj) return;
  const TypeOptionsVerification options = GetOptionsVerification() * AOptions.FOptionsVerification;
  AOptions.FNumeroCorrection = 0;
  AOptions.FVerifierCorrection = true;
  const Cardinal numero = NumeroArticleCourant();
  if (FIgnorerVerificationArticle && FIgnorerVerificationArticle->IgnorerVerification(numero, GetArticle())) return;
  while (AOptions.FVerifierCorrection && !AOptions.FStopperVerifications && FXiObj->Existe(numero)) {
    TRef<IErreur> erreur = Tester(AOptions);
    if (!erreur) return;
    ChainerErreurEtDetruireErreurFille(AOptions.FTexte, erreur);
    if (Avec(options, TypeOptionVerification::OV_ArretSurErreur)) {
      AOptions.FStopperVerifications = true;
      return;
    }
    if (!Avec(options, TypeOptionVerification::OV_AvecCorrection)) {
      AOptions.FVerifierCorrection = false;
      return;
    }
    // A correction that never satisfies its test is given up.
    if (AOptions.FNumeroCorrection >= kCorrectionsMaximum) {
      auto abandon = GenerationErreurStandard(u"Correction sans effet, abandonnée", numero);
      ChainerErreurEtDetruireErreurFille(AOptions.FTexte, abandon);
      AOptions.FVerifierCorrection = false;
      return;
    }
    ++AOptions.FNumeroCorrection;
    TRef<IErreur> correction = Corriger(AOptions);
    ChainerErreurEtDetruireErreurFille(AOptions.FTexte, correction);
  }
}

TRef<IErreur> TVerificationArticleCorrectionSuppression::Corriger(TOptionsVerificationArticle& AOptions) {
  auto r = SuppressionArticle(NumeroArticleCourant());
  AOptions.FStopperVerifications = true;
  return r;
}

// ---- TVerificateurTable ----

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi, bool AAvecInit)
    : core::TCustomVerifiable(true), FBaseXi(ABaseXi), FXiObj(AXi) {
  if (AAvecInit) Initialiser();
}

void TVerificateurTable::AjouterVerificationArticle(std::unique_ptr<TVerificationArticle, core::TLibereur> AVerification) {
  if (!AVerification) return;
  AVerification->Init(FBaseXi, FXiObj);
  FVerificateursArticles.push_back(std::move(AVerification));
}

TRef<IErreur> TVerificateurTable::Verifier(TOptionsVerification* AOptions) {
  if (!AOptions || !GetVerificationActive() || FVerificateursArticles.empty() || !FXiObj) return {};
  const TypeOptionsVerification options = GetOptionsVerification() * AOptions->FOptionsVerification;
  if (options.EstVide()) return {};
  const bool cede = !Avec(options, TypeOptionVerification::OV_AvecCorrection) &&
                    !Avec(options, TypeOptionVerification::OV_InvocationManuelle);
  TOptionsVerificationArticle optionsArticle(options);
  bool fenetre = false;
  for (const auto& v : FVerificateursArticles) fenetre = fenetre || v->LitLaFenetre();
  // Without the window, a check that can answer from the record is handed
  // it, as long as no full run on the record may have changed it.
  std::vector<bool> directs;
  if (!fenetre)
    for (const auto& v : FVerificateursArticles) directs.push_back(!v->FIgnorerVerificationArticle);
  Cardinal dernier = 0;
  Integer compte = 0;
  bool fin = false;
  for (Cardinal numero : FXiObj->NumerosArticles()) {
    if (fin) break;
    ++compte;
    if (fenetre) {
      if (!FXiObj->AccederParNumero(numero)) continue;
    } else {
      if (!FXiObj->Existe(numero)) {
        FXiObj->AccederParNumero(numero);  // clears the window, as the positioned walk
        dernier = 0;
        continue;
      }
      FXiObj->IndexCourant = nullptr;
      FXiObj->NumArticleCourant = numero;
      dernier = numero;
    }
    optionsArticle.FStopperVerifications = false;
    const void* ligne = fenetre ? nullptr : FXiObj->Contenu(numero);
    for (size_t i = 0; i < FVerificateursArticles.size(); ++i) {
      auto& v = FVerificateursArticles[i];
      if (!v->GetVerificationActive()) continue;  // its run does nothing
      if (ligne) {
        if (directs[i] && v->TestReussi(ligne)) continue;
        ligne = nullptr;  // the full run may correct the record
      }
      v->VerifierArticleCourant(optionsArticle);
      if (!optionsArticle.FStopperVerifications) continue;
      if (Avec(options, TypeOptionVerification::OV_ArretSurErreur)) fin = true;
      break;
    }
    if (!optionsArticle.FVerifierArticleSuivant) fin = true;
    if (compte % 150 == 0 && cede && FMessagesEnAttente && FMessagesEnAttente()) fin = true;
  }
  // The walk leaves the table on its last record, window included, as a
  // positioned walk does (a deleted last record has already left it).
  if (dernier && FXiObj->Existe(dernier)) FXiObj->AccederParNumero(dernier);
  if (optionsArticle.FTexte.empty()) return {};
  return NouvelleErreur(optionsArticle.FTexte);
}

TRef<IErreur> TVerificateurTable::VerifierUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                                                   TOptionsVerification* AOptions,
                                                   std::unique_ptr<TVerificationArticle, core::TLibereur> AVerification) {
  std::unique_ptr<TVerificateurTable, core::TLibereur> t(core::Creer<TVerificateurTable>(ABaseXi, AXi, false));
  t->AjouterVerificationArticle(std::move(AVerification));
  return t->Verifier(AOptions);
}

// ---- TVerificateurBase ----

TVerificateurBase::TVerificateurBase(TBaseXi* ABaseXi) : core::TCustomVerifiable(true), FBaseXi(ABaseXi) {}

void TVerificateurBase::AfterConstruction() {
  core::TCustomVerifiable::AfterConstruction();
  InitialiserVerificateursTables();
  FaireApresCreation();
}

void TVerificateurBase::AjouterVerificateurTable(std::unique_ptr<TVerificateurTable, core::TLibereur> AVerificateur) {
  if (!AVerificateur) return;
  const String cle = AVerificateur->ClassXi();
  FDictionnaireVerificateurTable[cle] = std::move(AVerificateur);
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(const TXiClientServeur_* AXi) const {
  if (!AXi) return nullptr;
  auto it = FDictionnaireVerificateurTable.find(AXi->ClassName());
  return it == FDictionnaireVerificateurTable.end() ? nullptr : it->second.get();
}

TRef<IErreur> TVerificateurBase::Verifier(TOptionsVerification* AOptions) {
  if (!AOptions || !GetVerificationActive() || !FBaseXi) return {};
  const TypeOptionsVerification options = GetOptionsVerification() * AOptions->FOptionsVerification;
  if (options.EstVide()) return {};
  const bool cede = !Avec(options, TypeOptionVerification::OV_AvecCorrection) &&
                    !Avec(options, TypeOptionVerification::OV_InvocationManuelle);
  TOptionsVerificationBase optionsBase(FBaseXi, options, false);
  const Integer nombre = FBaseXi->NombreTables();
  for (Integer i = 0; i < nombre; ++i) FBaseXi->GetTableParIndice(i)->SauverCourant();
  struct TRestauration {
    TBaseXi* FBase;
    Integer FNombre;
    ~TRestauration() {
      for (Integer i = 0; i < FNombre; ++i) FBase->GetTableParIndice(i)->RestaurerCourant();
    }
  } restauration{FBaseXi, nombre};

  TRef<IErreur> erreur;
  core::AjouterAErreur(TraiterAvantVerifier(optionsBase), erreur, u"TVerificateurBase.Verifier : TraiterAvantVerifier");
  for (Integer i = 0; i < nombre; ++i) {
    TXiClientServeur_* table = FBaseXi->GetTableParIndice(i);
    TVerificateurTable* v = GetVerificateurTable(table);
    if (!v) continue;
    if (auto e = v->Verifier(&optionsBase)) {
      optionsBase.SetTableEnErreur(i);
      core::AjouterAErreur(e, erreur, u"TVerificateurBase.Verifier : Erreur de vérification");
      if (Avec(options, TypeOptionVerification::OV_ArretSurErreur)) break;
    }
    if (cede && FMessagesEnAttente && FMessagesEnAttente()) break;
  }
  core::AjouterAErreur(TraiterApresVerifier(optionsBase), erreur, u"TVerificateurBase.Verifier : TraiterApresVerifier");
  FTablesEnErreur = optionsBase.FTablesEnErreur;
  if (erreur) SurErreurVerification(AOptions, erreur.Get());
  return erreur;
}

}  // namespace objectdb
