#include "services/product/ImplServiceVlq_ParametresNotation.h"

#include "model/assessment/TableVlq_Bulletin.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "objectdb/NetParametresBase.h"
#include "objectdb/OrdresReseau.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_parametres_notation_test {
namespace {

namespace mp = model::params;
namespace as = model::assessment;

// The templates' persistence, refusing one row's change.
class TPersistanceRefusant : public objectdb::IPersistanceXi {
 public:
  TPersistanceRefusant(objectdb::IPersistanceXi* ASuite, Cardinal ARefuse) : FSuite(ASuite), FRefuse(ARefuse) {}
  Cardinal CreerArticle(void* ARecord) override { return FSuite->CreerArticle(ARecord); }
  void ModifierArticle(Cardinal ANumero, void* ARecord) override {
    if (ANumero == FRefuse) throw core::EResultat(u"modèle refusé");
    FSuite->ModifierArticle(ANumero, ARecord);
  }
  void DetruireArticle(Cardinal ANumero) override { FSuite->DetruireArticle(ANumero); }
  objectdb::IPersistanceXi* Suite() const { return FSuite; }

 private:
  objectdb::IPersistanceXi* FSuite;
  Cardinal FRefuse;
};

// The marking set's stored form, reduced to the flag these tests change: a
// transaction of the base saves it, a rollback reads it back.
class TNetNotationEssai : public objectdb::TNetParametresBase {
 public:
  TNetNotationEssai(core::IInterface* ANetBase, mp::TParametresNotation* ASet)
      : objectdb::TNetParametresBase(ANetBase, u"NOTATION", ASet), FSet(ASet) {}
  void Lire(core::IFormatter* F) override {
    objectdb::TNetParametresBase::Lire(F);
    bool afficher = false;
    objectdb::VerifierLu(F->ReadBool(afficher));
    LireCanary(F);
    FSet->SetAfficherMoyenneGenerale(afficher);
  }
  void Ecrire(core::IFormatter* F) override {
    objectdb::TNetParametresBase::Ecrire(F);
    F->WriteBool(FSet->AfficherMoyenneGenerale());
    EcrireCanary(F);
  }

 private:
  mp::TParametresNotation* FSet;
};

class ParametresNotation : public ServicesParametres {
 protected:
  ParametresNotation() {
    // The marking set saved in the base's transactions, as in a base file.
    auto donnee = core::Creer<objectdb::TNetDonneeParametresBase>(C.Net.InterfaceObjet());
    Donnee = donnee.get();
    Donnee->AjouterNetParametresBase(std::unique_ptr<objectdb::TNetParametresBase, core::TLibereur>(
        core::Creer<TNetNotationEssai>(C.Net.InterfaceObjet(), &N()).release()));
    C.Net.AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(donnee.release()));
    for (const char16_t* nom : {u"Trimestre", u"Semestre", u"Annuel"}) {
      as::TypeBulletin b;
      C.Base->XiBulletin()->InitialiserArticle(b);
      b.Nom = nom;
      b.AfficherMoyenneGenerale = N().AfficherMoyenneGenerale();
      Modeles.push_back(C.Base->XiBulletin()->CreerCS(b));
    }
  }
  mp::TParametresNotation& N() { return *C.Base->ParametresNotation(); }
  std::vector<bool> Affichages() {
    std::vector<bool> r;
    for (const Cardinal m : Modeles) r.push_back(C.Base->XiBulletin()->Get(m).AfficherMoyenneGenerale);
    return r;
  }
  objectdb::TNetDonneeParametresBase* Donnee = nullptr;
  std::vector<Cardinal> Modeles;
  core::TRef<mc::IServiceParametresNotation> Service = S<mc::IServiceParametresNotation>();
};

TEST_F(ParametresNotation, TheOverallAverageGoesToTheSetAndEveryTemplate) {
  const bool nouveau = !N().AfficherMoyenneGenerale();
  Service->ModifierAfficherMoyenneGenerale(nouveau);
  EXPECT_EQ(N().AfficherMoyenneGenerale(), nouveau);
  EXPECT_EQ(Affichages(), std::vector<bool>(Modeles.size(), nouveau));
}

TEST_F(ParametresNotation, AFailureOnOneTemplateRestoresTheSettingAndEveryTemplate) {
  const bool avant = N().AfficherMoyenneGenerale();
  TPersistanceRefusant refus(C.Base->XiBulletin()->GetPersistance(), Modeles[1]);
  C.Base->XiBulletin()->SetPersistance(&refus);
  EXPECT_THROW(Service->ModifierAfficherMoyenneGenerale(!avant), core::EResultat);
  C.Base->XiBulletin()->SetPersistance(refus.Suite());
  EXPECT_EQ(N().AfficherMoyenneGenerale(), avant);
  EXPECT_EQ(Affichages(), std::vector<bool>(Modeles.size(), avant));
}

TEST_F(ParametresNotation, AppraisalLengthsChangeByKindAndUnknownOrdinalsAreRefused) {
  Service->ModifierTailleMaxAppreciation(static_cast<mc::TypeGenreAppreciation>(6), 300);
  EXPECT_EQ(N().TableauTailleMaxAppreciation()[6], 300u);
  EXPECT_EQ(N().TableauTailleMaxAppreciation()[5], 255u);
  EXPECT_THROW(Service->ModifierTailleMaxAppreciation(static_cast<mc::TypeGenreAppreciation>(7), 1), core::EResultat);
  EXPECT_THROW(Service->ModifierNotationParDefaut(static_cast<mc::TypeGenreNotation>(5)), core::EResultat);
  EXPECT_THROW(Service->ModifierGenreHyperNoteParDefaut(static_cast<mc::TypeGenreHyperNote>(3)), core::EResultat);
  Service->ModifierNotationParDefaut(static_cast<mc::TypeGenreNotation>(2));
  EXPECT_EQ(N().NotationParDefaut(), mp::TypeGenreNotation::Semestrielle);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_notation_test
