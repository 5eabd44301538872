#include "core/Verification.h"

#include <gtest/gtest.h>

#include <vector>

namespace core {
namespace {

using O = TypeOptionVerification;
using Ops = TypeOptionsVerification;

// A verifiable that reports an error of its own after its children.
class TVerifiableEssai : public TCustomVerifiable {
 public:
  TVerifiableEssai(String ANom, bool AEnErreur, std::vector<String>* AJournal, bool AStopper = false)
      : FNom(std::move(ANom)), FEnErreur(AEnErreur), FStopper(AStopper), FJournal(AJournal) {}

  TRef<IErreur> Verifier(TOptionsVerification* AOptions) override {
    if (!GetVerificationActive() || !AOptions || AOptions->FStopperVerifications) return {};
    if (FJournal) FJournal->push_back(FNom);
    TRef<IErreur> e = TCustomVerifiable::Verifier(AOptions);
    if (FStopper) AOptions->FStopperVerifications = true;
    if (FEnErreur) {
      if (e)
        e->Add(TRef<IResultat>(NouvelleErreur(FNom)));
      else
        e = NouvelleErreur(FNom);
    }
    return e;
  }

 private:
  String FNom;
  bool FEnErreur;
  bool FStopper;
  std::vector<String>* FJournal;
};

TEST(Verification, OptionsText) {
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(OptionsVerificationParDefaut()),
            u"[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]");
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(Ops()), u"[]");
  EXPECT_EQ(TChaineVerification::StrOptionsVerification({O::OV_AvecCorrection, O::OV_ArretSurErreur, O::OV_AvecTrace}),
            u"[OV_AvecCorrection..OV_AvecTrace]");
  EXPECT_EQ(TChaineVerification::StrOptionsVerification({O::OV_AvecCorrection, O::OV_AvecTrace}),
            u"[OV_AvecCorrection,OV_AvecTrace]");
  EXPECT_EQ(TChaineVerification::StrOptionsVerification({O::OV_AvecMessage, O::OV_InvocationManuelle}),
            u"[OV_AvecMessage..OV_InvocationManuelle]");
  EXPECT_EQ(TChaineVerification::StrOptionVerification(static_cast<O>(9)), u"Inconnu");
  uint8_t octet = 0;
  OptionsVerificationParDefaut().VersOctets(&octet);
  EXPECT_EQ(octet, 0b1101);
}

class VerificationArbre : public ::testing::Test {
 protected:
  std::vector<String> FJournal;
  TVerifiableEssai* Enfant(TCustomVerifiable& parent, const char16_t* nom, bool erreur, bool stopper = false) {
    TVerifiableEssai* v = Creer<TVerifiableEssai>(nom, erreur, &FJournal, stopper).release();  // the list owns it
    parent.Add(v);
    return v;
  }
};

TEST_F(VerificationArbre, ErrorsGatheredInATree) {
  TCustomVerifiable racine;
  auto* b = Enfant(racine, u"B", false);
  Enfant(*b, u"D", true);
  Enfant(racine, u"C", true);
  TOptionsVerification options(OptionsVerificationParDefaut());
  TRef<IErreur> e = racine.Verifier(&options);
  ASSERT_TRUE(e);
  EXPECT_EQ(FJournal, (std::vector<String>{u"B", u"D", u"C"}));
  std::vector<String> messages;
  for (const auto& r : e->Descendants()) messages.push_back(r->StrMessage());
  // The tree is A(B(D), C): B's error gathers D's; pre-order gives B, D, C.
  EXPECT_EQ(messages, (std::vector<String>{u"TCustomVerifiable.Verifier", u"D", u"C"}));
  EXPECT_FALSE(racine.GetVerificationActive());  // deactivated after its error
  FJournal.clear();
  EXPECT_FALSE(racine.Verifier(&options));
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(VerificationArbre, StopOnError) {
  TCustomVerifiable racine;
  Enfant(racine, u"1", true);
  Enfant(racine, u"2", true);
  racine.ActiverOptionsVerification({O::OV_ArretSurErreur});
  TOptionsVerification options({O::OV_ArretSurErreur, O::OV_AvecCorrection});
  TRef<IErreur> e = racine.Verifier(&options);
  ASSERT_TRUE(e);
  EXPECT_EQ(FJournal, std::vector<String>{u"1"});
  EXPECT_EQ(e->NombreFils(), 1);

  TCustomVerifiable sansArret;
  Enfant(sansArret, u"3", true);
  Enfant(sansArret, u"4", true);
  FJournal.clear();
  TOptionsVerification defaut(OptionsVerificationParDefaut());
  e = sansArret.Verifier(&defaut);
  ASSERT_TRUE(e);
  EXPECT_EQ(FJournal, (std::vector<String>{u"3", u"4"}));
  EXPECT_EQ(e->NombreFils(), 2);
}

TEST_F(VerificationArbre, InactiveOrDisjointOptions) {
  TCustomVerifiable racine;
  Enfant(racine, u"x", true);
  TOptionsVerification disjointes({O::OV_ArretSurErreur, O::OV_InvocationManuelle});
  EXPECT_FALSE(racine.Verifier(&disjointes));
  EXPECT_TRUE(FJournal.empty());
  int changements = 0;
  racine.SetOnVerificationActiveChange([&](IVerifiable*) { ++changements; });
  racine.SetVerificationActive(false);
  racine.SetVerificationActive(false);
  EXPECT_EQ(changements, 1);
  TOptionsVerification defaut(OptionsVerificationParDefaut());
  EXPECT_FALSE(racine.Verifier(&defaut));
  EXPECT_FALSE(racine.Verifier(nullptr));
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(racine.Add(nullptr), -1);
}

TEST_F(VerificationArbre, StopRequestedByAChild) {
  TCustomVerifiable racine;
  Enfant(racine, u"premier", false, true);
  Enfant(racine, u"second", false);
  TOptionsVerification options(OptionsVerificationParDefaut());
  EXPECT_FALSE(racine.Verifier(&options));
  EXPECT_EQ(FJournal, std::vector<String>{u"premier"});
  EXPECT_TRUE(options.FStopperVerifications);  // reaches the caller
}

TEST_F(VerificationArbre, PropagatedOptions) {
  TCustomVerifiable racine;
  auto* enfant = Enfant(racine, u"e", false);
  racine.DesactiverOptionsVerification({O::OV_AvecTrace});
  EXPECT_FALSE(racine.GetOptionsVerification().Contient(O::OV_AvecTrace));
  EXPECT_FALSE(enfant->GetOptionsVerification().Contient(O::OV_AvecTrace));
  racine.ActiverOptionsVerification({O::OV_InvocationManuelle});
  EXPECT_TRUE(enfant->GetOptionsVerification().Contient(O::OV_InvocationManuelle));
}

TEST_F(VerificationArbre, Trace) {
  TCustomVerifiable racine;
  Enfant(racine, u"e", false);
  TCustomTraceur traceur;
  const String t = racine.Tracer(false, &traceur);
  EXPECT_NE(t.find(u"VerificationActive"), String::npos);
  EXPECT_NE(t.find(u"[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]"), String::npos);
  EXPECT_NE(t.find(u"TVerifiableEssai"), String::npos);
  racine.SetTraceActive(false);
  EXPECT_EQ(racine.Tracer(false, &traceur), u"");
  EXPECT_EQ(racine.TraceDebug(), u"");
  EXPECT_TRUE(TCustomVerifiable::InstanceVerifiable(&racine));
  TListeObjets pasVerifiable;
  EXPECT_FALSE(TCustomVerifiable::InstanceVerifiable(&pasVerifiable));
  TOptionsVerification o(OptionsVerificationParDefaut());
  EXPECT_FALSE(TCustomVerifiable::VerifierInstance(&pasVerifiable, &o));
}

struct TEcouteur {
  std::vector<String> FMessages;
  void Recevoir(IVerifiable*, IErreur* AErreur) { FMessages.push_back(AErreur->StrMessage()); }
};

TEST_F(VerificationArbre, CheckingService) {
  TCustomVerifiable premier, second;
  Enfant(premier, u"a", true);
  Enfant(second, u"b", true);
  premier.ActiverOptionsVerification({O::OV_ArretSurErreur});
  ASSERT_TRUE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&premier)));
  ASSERT_TRUE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&second)));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&second)));  // already there
  TListeObjetsInterfacable autre(false, nullptr);
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(&autre));  // not verifiable

  TEcouteur ecouteur;
  const auto methode = TErreurVerificationEvent::De<&TEcouteur::Recevoir>(&ecouteur);
  GestionnaireEvenements()->Event<TErreurVerificationEvent>().Add(methode);

  // Inactive until switched on.
  TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_Defaut);
  EXPECT_TRUE(FJournal.empty());

  TSingletonVerifiables::SetServiceActif(true);
  TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_Defaut);
  EXPECT_EQ(FJournal, (std::vector<String>{u"a", u"b"}));  // every root, errors or not
  ASSERT_EQ(ecouteur.FMessages.size(), 1u);
  EXPECT_EQ(ecouteur.FMessages[0], u"TServiceVerifiables.Verifier");

  // Both roots were deactivated by their errors: the next pass checks nothing.
  FJournal.clear();
  TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_Defaut);
  EXPECT_TRUE(FJournal.empty());

  TSingletonVerifiables::DesactiverOptionsVerification({O::OV_AvecMessage});
  EXPECT_FALSE(premier.GetOptionsVerification().Contient(O::OV_AvecMessage));
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(TSingletonVerifiables::GetOptionsVerification()),
            u"[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]");

  GestionnaireEvenements()->Event<TErreurVerificationEvent>().Remove(methode);
  EXPECT_TRUE(TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(&premier)));
  EXPECT_TRUE(TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(&second)));
  TSingletonVerifiables::SetServiceActif(false);
  TSingletonVerifiables::Finaliser();
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
}

}  // namespace
}  // namespace core
