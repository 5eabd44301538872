#include "objectdb/CommandesModification.h"

#include <gtest/gtest.h>

#include "objectdb/BaseReseauEssai_test.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LecteurOrdres.h"
#include "objectdb/RegistreClassesEssai_test.h"

namespace objectdb::commandes_modification_test {
namespace {

using core::TLibereur;
using essai::TBaseEssai;
using essai::TNetBaseEssai;
using essai::TypeMatiere;

class CommandesModification : public ::testing::Test {
 protected:
  CommandesModification() : Net(Base) {}

  Cardinal Creer(const String& ALibelle, Integer ACoefficient) { return Base.CreerMatiere(ALibelle, ACoefficient); }
  std::unique_ptr<TCommandeModificationArticle, TLibereur> Commande(TypeNetCommande AOp, Cardinal ANumero) {
    std::unique_ptr<TCommandeModificationArticle, TLibereur> c(
        core::Creer<TCommandeModificationArticle>(Net.NetMatieres.get(), AOp, ANumero));
    c->SetTemporaire(false);
    return c;
  }
  std::vector<uint8_t> Ecrire(TOrdreReseau& ACommande, core::TypeClasseFormatSerialisation AFormat) {
    auto f = Net.Formateur();
    f->SerialiserObjet(&ACommande, AFormat);
    return essai::Octets(*f);
  }
  // Reads a command written with its class; null when it is refused.
  std::unique_ptr<core::TObject, TLibereur> Lire(const std::vector<uint8_t>& AOctets,
                                                 core::TypeClasseFormatSerialisation AFormat) {
    core::TMemoryStream flux(AOctets);
    auto f = Net.Formateur(&flux);
    std::unique_ptr<core::TObject, TLibereur> o(f->DeserialiserObjet(AFormat));
    if (auto* s = dynamic_cast<core::TObjetSerialisable*>(o.get())) s->SetTemporaire(false);
    return o;
  }

  TBaseEssai Base;
  TNetBaseEssai Net;
};

// A released command's holder serves the next one, emptied: the next
// command sees nothing of the previous image, and two live commands never
// share one.
TEST_F(CommandesModification, HolderOfAReleasedCommandComesBackEmptied) {
  const Cardinal n = Creer(u"Physique", 4);
  core::TConteneurParametre* premier = nullptr;
  {
    auto c = Commande(TypeNetCommande::M, n);
    premier = c->ConteneurNetArticle();
    EXPECT_EQ(premier->Valeur<TypeMatiere>().Libelle, u"Physique");
  }
  auto vide = Commande(TypeNetCommande::C, 0);
  EXPECT_EQ(vide->ConteneurNetArticle(), premier);
  EXPECT_EQ(vide->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle, u"");
  EXPECT_EQ(vide->ConteneurNetArticle()->Valeur<TypeMatiere>().Coefficient, 0);
  auto autre = Commande(TypeNetCommande::M, n);
  EXPECT_NE(autre->ConteneurNetArticle(), vide->ConteneurNetArticle());
  EXPECT_EQ(autre->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle, u"Physique");
}

TEST_F(CommandesModification, RecordCommandRoundTripsInARequestAndInAFile) {
  const Cardinal n = Creer(u"Maths", 3);
  for (auto format : {core::TFSModeRequete::Format(), core::TFSFichierCommandes::Format()}) {
    auto c = Commande(TypeNetCommande::M, n);
    EXPECT_EQ(c->Ident(), 1u);
    auto o = Lire(Ecrire(*c, format), format);
    auto* relue = dynamic_cast<TCommandeModificationArticle*>(o.get());
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->NetDonnee(), Net.NetMatieres.get());
    EXPECT_EQ(relue->Commande(), TypeNetCommande::M);
    // The block waits until the ident or the image is asked for.
    EXPECT_TRUE(relue->DecodageEnAttente());
    EXPECT_EQ(relue->Ident(), 1u);
    EXPECT_FALSE(relue->DecodageEnAttente());
    EXPECT_EQ(relue->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle, u"Maths");
  }
}

// A command a reader reads into an order given back to it needs nothing of
// the bytes it came in once read: the channel reuses them for the next
// frame. Given back, its holder is the table's again, emptied.
TEST_F(CommandesModification, AReceivedCommandOwesNothingToTheBytesItCameIn) {
  const Cardinal n = Creer(u"Maths", 3);
  TLecteurOrdres lecteur({TCommandeModificationArticle::ClasseStatique()});
  core::IInterface* contexte = static_cast<IContexteSerialisation*>(&Net);
  for (const char16_t* libelle : {u"Physique", u"Chimie organique et minérale", u"", u"Optique"}) {
    auto c = Commande(TypeNetCommande::M, n);
    c->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle = libelle;
    auto octets = Ecrire(*c, core::TFSModeRequete::Format());
    c.reset();
    auto o = lecteur.Lire(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), contexte,
                          core::TFSModeRequete::Format());
    std::fill(octets.begin(), octets.end(), uint8_t{0xFF});
    auto* relue = dynamic_cast<TCommandeModificationArticle*>(o.get());
    ASSERT_NE(relue, nullptr);
    EXPECT_TRUE(relue->DecodageEnAttente());
    EXPECT_EQ(relue->Ident(), 1u);
    EXPECT_FALSE(relue->DecodageEnAttente());
    EXPECT_FALSE(o->Executer(TComportementLocal::Classe()));
    EXPECT_EQ(Base.Matieres->Get(n).Libelle, libelle);
    EXPECT_EQ(Base.Matieres->Get(n).Coefficient, 3);
    lecteur.Rendre(std::move(o));
    auto vide = Commande(TypeNetCommande::C, 0);
    EXPECT_EQ(vide->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle, u"");
    EXPECT_EQ(vide->ConteneurNetArticle()->Valeur<TypeMatiere>().Coefficient, 0);
  }
}

TEST_F(CommandesModification, RequestStartsWithTheBooleanThenTheDataName) {
  auto c = Commande(TypeNetCommande::S, Creer(u"Maths", 3));
  auto f = Net.Formateur();
  c->FReponseAttendue = true;
  c->SerialiserRequete(f.get(), core::TFSModeRequete::Format());
  const auto o = essai::Octets(*f);
  ASSERT_GE(o.size(), 1u + 4 + 7 + 4 + 4);
  EXPECT_EQ(o[0], 1);
  EXPECT_EQ(std::vector<uint8_t>(o.begin() + 1, o.begin() + 12),
            (std::vector<uint8_t>{7, 0, 0, 0, 'M', 'a', 't', 'i', 'e', 'r', 'e'}));
  EXPECT_EQ(std::vector<uint8_t>(o.begin() + 12, o.begin() + 16), (std::vector<uint8_t>{2, 0, 0, 0}));
  // The block: its length, then the temporary flag and the ident.
  const uint32_t n = o[16] | (o[17] << 8) | (o[18] << 16) | (o[19] << 24);
  EXPECT_EQ(n, o.size() - 20);
  EXPECT_EQ(o[20], 0);
  EXPECT_EQ(o[21], 1);
}

TEST_F(CommandesModification, NumberZeroGivesIdentZero) {
  auto c = Commande(TypeNetCommande::C, 0);
  EXPECT_EQ(c->Ident(), 0u);
  EXPECT_EQ(c->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle, u"");
}

TEST_F(CommandesModification, ParametersCommandWithoutAParameter) {
  std::unique_ptr<TCommandeModificationParametreBase, TLibereur> c(
      core::Creer<TCommandeModificationParametreBase>(nullptr, u"TParametresGrille", 5, core::TCustomParametres{}));
  c->SetTemporaire(false);
  auto f = Net.Formateur();
  c->SerialiserFichierCommandes(f.get(), core::TFSFichierCommandes::Format());
  const auto o = essai::Octets(*f);
  // name "" (the command has no item here), set name, 5, 0.
  std::vector<uint8_t> attendu{0, 0, 0, 0, 17, 0, 0, 0};
  for (char ch : std::string("TParametresGrille")) attendu.push_back(static_cast<uint8_t>(ch));
  for (uint8_t b : {5, 0, 0, 0, 0, 0, 0, 0}) attendu.push_back(b);
  EXPECT_EQ(o, attendu);
}

TEST_F(CommandesModification, ParametersCommandRoundTrip) {
  core::TCustomParametres params{TParametresBase::MakeInteger(12, u"NB"), TParametresBase::MakeChaine(u"x", u"LIB")};
  std::unique_ptr<TCommandeModificationParametreBase, TLibereur> c(
      core::Creer<TCommandeModificationParametreBase>(nullptr, u"TParametresGrille", 2, std::move(params)));
  c->SetTemporaire(false);
  auto o = Lire(Ecrire(*c, core::TFSModeRequete::Format()), core::TFSModeRequete::Format());
  auto* relue = dynamic_cast<TCommandeModificationParametreBase*>(o.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->NomParametresBase(), u"TParametresGrille");
  EXPECT_EQ(relue->IdentifiantMethode(), 2);
  EXPECT_EQ(relue->Parametres().GetInteger(u"NB"), 12);
  EXPECT_EQ(relue->Parametres().GetChaine(u"LIB"), u"x");
}

TEST_F(CommandesModification, TheAliasesLinkTheClassesAMAAndMP) {
  const essai::TRegistreClassesDemarrage registre;
  auto classe = core::TSerializable::Declarer<TCommandeModificationArticle>();
  auto alias = AliasDeClasse(classe.Get());
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetNom(), u"MA");
  auto retour = ClasseDAlias(alias.Get());
  ASSERT_TRUE(retour);
  EXPECT_EQ(retour->GetNom(), classe->GetNom());
  auto mp = AliasDeClasse(core::TSerializable::Declarer<TCommandeModificationParametreBase>().Get());
  ASSERT_TRUE(mp);
  EXPECT_EQ(mp->GetNom(), u"MP");
}

TEST_F(CommandesModification, OldFormatsAreReadButNotWritten) {
  auto c = Commande(TypeNetCommande::M, Creer(u"Maths", 3));
  EXPECT_THROW(Ecrire(*c, core::TFSFichierCommandesPlusFormat::Format()), core::EFormatAncienEnEcriture);
  // "Before serialized record": Bool, name, operation, image inline.
  auto f = Net.Formateur();
  f->WriteMetaInfo(core::TSerializable::Declarer<TCommandeModificationArticle>().Get());
  f->WriteBool(true);
  f->WriteString(u"Matiere");
  f->WriteInteger(1);
  std::unique_ptr<TArticleNetXiSerialise, TLibereur> image(
      core::Creer<TArticleNetXiSerialise>(Net.NetMatieres.get(), 1));
  image->SerialiserFichierCommandes(f.get(), core::TFSFichierCommandes::Format());
  auto o = Lire(essai::Octets(*f), core::TFSFichierCommandesAvantArticleNetXiSerialise::Format());
  auto* relue = dynamic_cast<TCommandeModificationArticle*>(o.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_FALSE(relue->DecodageEnAttente());
  EXPECT_EQ(relue->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle, u"Maths");
}

// Applies its command when it hears the notification before a change.
class TCommandeDansUnCrochet {
 public:
  void Entendre(TPublisher&, const TypeCheminEvenement&, void*) {
    if (!FCommande) return;
    auto c = std::move(FCommande);
    FResultat = dynamic_cast<TOrdreReseau&>(*c).Executer(TComportementLocal::Classe());
    FAppliquee = true;
  }
  std::unique_ptr<core::TObject, TLibereur> FCommande;
  TRef<core::IResultat> FResultat;
  bool FAppliquee = false;
};

// A command applied from a hook while another of the same table runs works
// on a record of its own: both changes land as sent, pass after pass.
TEST_F(CommandesModification, ACommandAppliedFromAHookWhileAnotherRunsHasItsOwnRecord) {
  const Cardinal a = Creer(u"Maths", 1);
  const Cardinal b = Creer(u"Physique", 2);
  const auto recue = [&](Cardinal ANumero, const String& ALibelle, Integer ACoefficient) {
    auto c = Commande(TypeNetCommande::M, ANumero);
    auto& m = c->ConteneurNetArticle()->Valeur<TypeMatiere>();
    m.Libelle = ALibelle;
    m.Coefficient = ACoefficient;
    return Lire(Ecrire(*c, core::TFSModeRequete::Format()), core::TFSModeRequete::Format());
  };
  TCommandeDansUnCrochet crochet;
  ASSERT_TRUE(Base.Publisher().AbonnerXiCS(Base.Matieres, TypeOperation::cNotifAvantModification, 0,
                                           CallbackDe<&TCommandeDansUnCrochet::Entendre>(&crochet)));
  for (Integer passe = 0; passe < 3; ++passe) {
    const String n = String(1, static_cast<char16_t>(u'0' + passe));
    crochet.FCommande = recue(b, u"Optique " + n, 10 + passe);
    crochet.FAppliquee = false;
    auto externe = recue(a, u"Algèbre " + n, passe);
    EXPECT_FALSE(dynamic_cast<TOrdreReseau&>(*externe).Executer(TComportementLocal::Classe())) << passe;
    ASSERT_TRUE(crochet.FAppliquee) << passe;
    EXPECT_FALSE(crochet.FResultat) << passe;
    EXPECT_EQ(Base.Matieres->Get(a).Libelle, u"Algèbre " + n);
    EXPECT_EQ(Base.Matieres->Get(a).Coefficient, passe);
    EXPECT_EQ(Base.Matieres->Get(b).Libelle, u"Optique " + n);
    EXPECT_EQ(Base.Matieres->Get(b).Coefficient, 10 + passe);
  }
}

TEST_F(CommandesModification, UnknownDataAppliesNothing) {
  const Cardinal n = Creer(u"Maths", 3);
  auto c = Commande(TypeNetCommande::S, n);
  auto octets = Ecrire(*c, core::TFSModeRequete::Format());
  // Rename the item in the stream: "Matiere" -> "Matiers".
  for (size_t i = 0; i + 7 <= octets.size(); ++i)
    if (std::string(octets.begin() + i, octets.begin() + i + 7) == "Matiere") octets[i + 6] = 's';
  auto o = Lire(octets, core::TFSModeRequete::Format());
  auto* relue = dynamic_cast<TCommandeModification*>(o.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->NetDonnee(), nullptr);
  auto r = relue->Executer(TComportementLocal::Classe());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(Base.Matieres->NombreArticles(), 1u);
}

TEST_F(CommandesModification, TruncatedOrAlteredInputIsRefusedWithoutApplyingAnything) {
  const Cardinal n = Creer(u"Maths", 3);
  auto c = Commande(TypeNetCommande::M, n);
  c->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle = u"Physique";
  const auto octets = Ecrire(*c, core::TFSModeRequete::Format());
  for (size_t taille = 0; taille < octets.size(); ++taille) {
    std::vector<uint8_t> tronque(octets.begin(), octets.begin() + taille);
    try {
      auto o = Lire(tronque, core::TFSModeRequete::Format());
      if (auto* relue = dynamic_cast<TCommandeModification*>(o.get())) {
        auto r = relue->Executer(TComportementLocal::Classe());
        EXPECT_TRUE(r && r->GetEstUneErreur()) << taille;
      }
    } catch (const std::exception&) {
    }
    EXPECT_EQ(Base.Matieres->Get(n).Libelle, u"Maths") << taille;
  }
  // The whole command applies.
  auto o = Lire(octets, core::TFSModeRequete::Format());
  EXPECT_FALSE(dynamic_cast<TCommandeModification*>(o.get())->Executer(TComportementLocal::Classe()));
  EXPECT_EQ(Base.Matieres->Get(n).Libelle, u"Physique");
}

TEST_F(CommandesModification, OnlyTheAllowedClassesAreRead) {
  const std::vector<core::TClasse> autorisees{TCommandeModificationArticle::ClasseStatique()};
  auto c = Commande(TypeNetCommande::S, Creer(u"Maths", 3));
  {
    core::TMemoryStream flux(Ecrire(*c, core::TFSModeRequete::Format()));
    auto f = Net.Formateur(&flux);
    auto o = LireOrdreAutorise(*f, core::TFSModeRequete::Format(), autorisees);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->EstTemporaire());
  }
  // A composed command is not on this channel's list: refused before it is made.
  std::unique_ptr<TNotificationsReseau, TLibereur> groupe(core::Creer<TNotificationsReseau>());
  groupe->SetTemporaire(false);
  core::TMemoryStream flux(Ecrire(*groupe, core::TFSModeRequete::Format()));
  auto f = Net.Formateur(&flux);
  try {
    LireOrdreAutorise(*f, core::TFSModeRequete::Format(), autorisees);
    ADD_FAILURE();
  } catch (const EOrdreNonAutorise& e) {
    EXPECT_EQ(e.Message(), u"Ordre de classe non autorisée : TNOTIFICATIONSRESEAU");
  }
  EXPECT_EQ(Base.Matieres->NombreArticles(), 1u);
}

TEST_F(CommandesModification, OperationOutsideTheThreeValuesRefused) {
  auto c = Commande(TypeNetCommande::M, Creer(u"Maths", 3));
  auto octets = Ecrire(*c, core::TFSModeRequete::Format());
  // The operation follows the class name, the Bool and the item name.
  const std::string nom = "TCOMMANDEMODIFICATIONARTICLE";
  const size_t pos = 4 + nom.size() + 1 + 4 + 7;
  ASSERT_EQ(octets[pos], 1);
  octets[pos] = 7;
  EXPECT_THROW(Lire(octets, core::TFSModeRequete::Format()), core::EReadError);
}

}  // namespace
}  // namespace objectdb::commandes_modification_test
