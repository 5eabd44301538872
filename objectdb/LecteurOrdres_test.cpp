#include "objectdb/LecteurOrdres.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <random>

#include "objectdb/BaseJouet_test.h"
#include "objectdb/BaseReseauEssai_test.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LectureEnPlace.h"
#include "platform/Texte.h"

namespace objectdb::lecteur_ordres_test {
namespace {

using core::TLibereur;
using essai::TBaseEssai;
using essai::TNetBaseEssai;
using essai::TypeMatiere;
using essai::TypeNote;

// An order that counts how many of it were made.
class TOrdreCompte : public TCommandeReseau {
  QUORVEL_CLASSE(TOrdreCompte, TCommandeReseau, QUORVEL_PROPRIETE(Integer, Valeur))

 public:
  TOrdreCompte() { ++Faits; }
  TRef<core::IResultat> TraiterOrdre() override { return {}; }
  bool Reinitialiser() override {
    ReinitialiserOrdre(nullptr, false);
    return Reutilisable;
  }
  static inline Integer Faits = 0;
  static inline bool Reutilisable = true;
};

const bool kDeclare = [] {
  core::TSerializable::Declarer<TOrdreCompte>();
  return true;
}();

// An order given back is read into for the next order of its name, as long
// as it can be emptied; one kept by its caller or that cannot be emptied is
// not, and a class read once is still read by name after it.
TEST(LecteurOrdresReutilisation, AGivenBackOrderIsReadIntoForTheNextOfItsClass) {
  TLecteurOrdres lecteur({TOrdreCompte::ClasseStatique()});
  const auto octets = [](Integer AValeur) {
    std::unique_ptr<TOrdreCompte, TLibereur> o(core::Creer<TOrdreCompte>());
    o->SetTemporaire(false);
    o->SetValeurParametreInteger(1, AValeur);
    std::unique_ptr<core::TBinaryFormatter, TLibereur> f(core::Creer<core::TBinaryFormatter>());
    f->SerialiserObjet(o.get(), core::TFSModeRequete::Format());
    return static_cast<core::TMemoryStream*>(f->Stream())->Donnees();
  };
  std::vector<std::vector<uint8_t>> commandes;
  for (Integer v = 0; v <= 9; ++v) commandes.push_back(octets(v));
  const auto lire = [&](Integer AValeur) {
    const auto& o = commandes[static_cast<size_t>(AValeur)];
    core::TVueMemoire flux(o.data(), static_cast<int64_t>(o.size()));
    std::unique_ptr<core::TBinaryFormatter, TLibereur> f(core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux));
    return lecteur.Lire(*f, core::TFSModeRequete::Format());
  };
  TOrdreCompte::Faits = 0;
  for (Integer v = 1; v <= 5; ++v) {
    auto o = lire(v);
    EXPECT_EQ(o->GetValeurParametreInteger(1), v);
    EXPECT_FALSE(o->EstTemporaire());
    lecteur.Rendre(std::move(o));
  }
  EXPECT_EQ(TOrdreCompte::Faits, 1);
  // Two alive at once: the second is made.
  auto a = lire(6);
  auto b = lire(7);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(TOrdreCompte::Faits, 2);
  lecteur.Rendre(std::move(a));
  lecteur.Rendre(std::move(b));  // one kept per class: this one is freed
  auto c = lire(8);
  EXPECT_EQ(TOrdreCompte::Faits, 2);
  TOrdreCompte::Reutilisable = false;
  lecteur.Rendre(std::move(c));
  lire(9);
  EXPECT_EQ(TOrdreCompte::Faits, 3);
  TOrdreCompte::Reutilisable = true;
}

// A view over bytes that may hide them, as a file stream does.
class TVueCachee : public core::TVueMemoire {
 public:
  TVueCachee(const void* ADonnees, int64_t ATaille, bool ACachee)
      : core::TVueMemoire(ADonnees, ATaille), FCachee(ACachee) {}
  const uint8_t* Octets() const override { return FCachee ? nullptr : core::TVueMemoire::Octets(); }

 private:
  bool FCachee;
};

void Remplir(TBaseEssai& ABase) {
  for (const char16_t* l : {u"Maths", u"Physique", u"Chimie"}) ABase.CreerMatiere(l, 2);
  for (Cardinal i = 1; i <= 2; ++i) {
    TypeNote n;
    n.IdentMatiere = i;
    n.Valeur = 10.5 + i;
    n.Commentaire = u"Bien";
    ABase.Notes->CreerCS(n);
  }
}

// What one read and run of an order shows: its state once read, its result
// or refusal, and its request form once run.
struct TTrace {
  std::string FLu, FResultat;
  std::vector<uint8_t> FRequete;
  bool operator==(const TTrace&) const = default;
};

class LecteurOrdres : public ::testing::Test {
 protected:
  LecteurOrdres() : Net(Base), NetLente(BaseLente), NetRapide(BaseRapide) {
    Remplir(Base);
    Remplir(BaseLente);
    Remplir(BaseRapide);
  }

  template <class T>
  std::vector<uint8_t> Article(TNetXi* ANetXi, TypeNetCommande AOp, Cardinal ANumero, const std::function<void(T&)>& AChanger,
                               bool AReponseAttendue = false,
                               core::TypeClasseFormatSerialisation AFormat = core::TFSModeRequete::Format()) {
    std::unique_ptr<TCommandeModificationArticle, TLibereur> c(
        core::Creer<TCommandeModificationArticle>(ANetXi, AOp, ANumero));
    c->SetTemporaire(false);
    if (AChanger) AChanger(c->ConteneurNetArticle()->Valeur<T>());
    c->FReponseAttendue = AReponseAttendue;
    auto f = Net.Formateur();
    f->SerialiserObjet(c.get(), AFormat);
    return essai::Octets(*f);
  }

  // Reads and runs ACommande on ANet's base, then gives the order back.
  // AOctetsCaches: over a stream that does not offer its bytes; ALent: with
  // the in-place reads cut off (the command's block included), so that every
  // value goes through the formatter.
  template <class F>
  TTrace Traiter(TNetBaseEssai& ANet, const std::vector<uint8_t>& ACommande, F&& ALire, bool AOctetsCaches = false,
                 bool ALent = false) {
    std::optional<TLectureEnPlace::TCoupure> coupure;
    if (ALent) coupure.emplace();
    TTrace t;
    TVueCachee flux(ACommande.data(), static_cast<int64_t>(ACommande.size()), AOctetsCaches);
    auto f = ANet.Formateur(&flux);
    std::unique_ptr<TOrdreReseau, TLibereur> o;
    try {
      o = ALire(*f);
    } catch (const core::EExceptionSerialisable& e) {
      t.FLu = "refus " + platform::U8(e.Message());
      return t;
    } catch (const std::exception& e) {
      t.FLu = std::string("refus ") + e.what();
      return t;
    }
    auto* c = dynamic_cast<TCommandeModification*>(o.get());
    auto* a = c ? c->CommeArticle() : nullptr;
    t.FLu = platform::U8(o->ClassName()) + " " + (c ? platform::U8(c->NomDonnee()) : "") + " " +
            (c && c->NetDonnee() ? "connue" : "inconnue") + " " +
            (a ? std::to_string(static_cast<int>(a->Commande())) + (a->DecodageEnAttente() ? " en attente" : "") : "") +
            " " + std::to_string(o->FInterlocuteur == InterlocuteurReseau()) + std::to_string(o->FIdentConnexion) +
            std::to_string(o->FReponseAttendue) + std::to_string(o->FAvecReponse) + std::to_string(o->EstTemporaire()) +
            std::to_string(!o->GetValeurParametreResultat(0));
    try {
      auto r = o->Executer(TComportementLocal::Classe());
      t.FResultat = r ? "erreur " + platform::U8(r->GetMessage()) : "appliquée";
    } catch (const std::exception& e) {
      t.FResultat = std::string("exception ") + e.what();
    }
    auto fe = ANet.Formateur();
    try {
      fe->SerialiserObjet(o.get(), core::TFSModeRequete::Format());
      t.FRequete = essai::Octets(*fe);
    } catch (const std::exception&) {
      t.FRequete = {0xEE};
    }
    Lecteur.Rendre(std::move(o));
    return t;
  }

  std::vector<uint8_t> Ecrire(TOrdreReseau& AOrdre) {
    auto f = Net.Formateur();
    f->SerialiserObjet(&AOrdre, core::TFSModeRequete::Format());
    return essai::Octets(*f);
  }

  // Net: the source of the commands' images; the slow and the fast path
  // each apply them to a copy of their own.
  TBaseEssai Base, BaseLente, BaseRapide;
  TNetBaseEssai Net, NetLente, NetRapide;
  const std::vector<core::TClasse> Autorisees{TCommandeModificationArticle::ClasseStatique(),
                                              TCommandeModificationParametreBase::ClasseStatique(),
                                              TNotificationsReseau::ClasseStatique()};
  TLecteurOrdres Lecteur{Autorisees};
};

// The reader's fast path held to the slow one: the same bytes, read by a
// reader that reads into the orders given back to it and by
// LireOrdreAutorise with a new order each time, make the same orders, the
// same results and the same tables, whatever came before (other tables,
// refusals, errors, undecodable blocks).
TEST_F(LecteurOrdres, ReadsIntoGivenBackOrdersAsIntoNewOnes) {
  TNetXi* matieres = Net.NetMatieres.get();
  TNetXi* notes = Net.NetNotes.get();
  const auto m = [&](Cardinal n, const char16_t* l, Integer c) {
    return Article<TypeMatiere>(matieres, TypeNetCommande::M, n, [=](TypeMatiere& x) {
      x.Libelle = l;
      x.Coefficient = c;
    });
  };
  auto inconnue = m(1, u"Maths", 9);
  for (size_t i = 0; i + 7 <= inconnue.size(); ++i)
    if (std::string(inconnue.begin() + i, inconnue.begin() + i + 7) == "Matiere") inconnue[i + 6] = 's';
  auto tronquee = m(2, u"Optique", 1);
  tronquee.resize(tronquee.size() - 3);
  auto blocAltere = m(2, u"Optique", 1);
  // The label's length (before its 7 bytes and the coefficient) now runs past the block.
  blocAltere[blocAltere.size() - 4 - 7 - 1] = 0x7F;
  std::unique_ptr<TCommandeModificationArticle, TLibereur> identInconnu(
      core::Creer<TCommandeModificationArticle>(matieres, TypeNetCommande::M, 3));
  identInconnu->SetTemporaire(false);
  identInconnu->SetIdent(999);
  std::unique_ptr<TCommandeModificationParametreBase, TLibereur> mp(core::Creer<TCommandeModificationParametreBase>(
      nullptr, u"TParametresGrille", 2, core::TCustomParametres{TParametresBase::MakeInteger(12, u"NB")}));
  mp->SetTemporaire(false);
  std::unique_ptr<TNotificationsReseau, TLibereur> groupe(core::Creer<TNotificationsReseau>());
  groupe->SetTemporaire(false);
  groupe->AjouterSousCommande(core::Creer<TCommandeModificationArticle>(matieres, TypeNetCommande::M, 3));

  const std::vector<std::vector<uint8_t>> commandes{
      m(1, u"Algèbre", 7),
      Article<TypeNote>(notes, TypeNetCommande::M, 1,
                        [](TypeNote& x) {
                          x.Valeur = 3.25;
                          x.Commentaire = u"Très bien \U0001F600 €";
                        }),
      m(2, u"Physique", 4),
      Article<TypeMatiere>(matieres, TypeNetCommande::C, 0, [](TypeMatiere& x) { x.Libelle = u"Histoire"; }, true),
      Article<TypeNote>(notes, TypeNetCommande::S, 2, nullptr),
      m(2, u"Algèbre", 1),  // a label the unique index refuses
      Ecrire(*identInconnu),
      inconnue,
      blocAltere,
      tronquee,
      Ecrire(*mp),
      Ecrire(*groupe),
      m(3, u"Chimie organique", 5),
      Article<TypeNote>(notes, TypeNetCommande::M, 1, [](TypeNote& x) { x.Commentaire.clear(); }),
      m(1, u"", 0),
  };

  for (size_t i = 0; i < commandes.size(); ++i) {
    const TTrace lente = Traiter(NetLente, commandes[i], [&](core::TCustomFormatter& f) {
      return LireOrdreAutorise(f, core::TFSModeRequete::Format(), Autorisees);
    });
    const TTrace rapide = Traiter(NetRapide, commandes[i], [&](core::TCustomFormatter& f) {
      return Lecteur.Lire(f, core::TFSModeRequete::Format());
    });
    EXPECT_EQ(rapide.FLu, lente.FLu) << i;
    EXPECT_EQ(rapide.FResultat, lente.FResultat) << i;
    EXPECT_EQ(rapide.FRequete, lente.FRequete) << i;
    EXPECT_EQ(essai::Image(BaseRapide), essai::Image(BaseLente)) << i;
  }
  // The changes are those sent.
  EXPECT_EQ(BaseRapide.Matieres->Get(1).Libelle, u"");
  EXPECT_EQ(BaseRapide.Matieres->Get(3).Libelle, u"Chimie organique");
  EXPECT_EQ(BaseRapide.Matieres->NombreArticles(), 4u);
  EXPECT_EQ(BaseRapide.Notes->NombreArticles(), 1u);
}

// The values read in place from a received buffer held to the same values
// read through the formatter: random record commands of both tables (every
// operation, texts of every width, empty ones), as requests and in the
// command-file form, some cut short or with a byte changed, read from a
// buffer in memory and from one that hides its bytes, make the same orders,
// results, refusals and tables; the fast path reads half of them through the
// reader's own formatter, reused from one order to the next.
TEST_F(LecteurOrdres, ValuesReadInPlaceAreThoseTheFormatterReads) {
  std::mt19937 aleas(20261229);
  const auto entier = [&](int AMax) { return static_cast<int>(aleas() % static_cast<unsigned>(AMax + 1)); };
  const std::vector<String> morceaux{u"", u"a", u"Maths", u"é", u"Très", u"€", u"\U0001F600", u"Chimie organique"};
  const auto texte = [&] {
    String r;
    for (int i = entier(3); i > 0; --i) r += morceaux[static_cast<size_t>(entier(7))];
    return r;
  };
  int appliquees = 0, refusees = 0;
  for (int i = 0; i < 400; ++i) {
    // Mostly changes, some creations (of new idents), few deletions.
    const int tirage = entier(9);
    const auto op = tirage < 6 ? TypeNetCommande::M : tirage < 9 ? TypeNetCommande::C : TypeNetCommande::S;
    const auto ident = static_cast<Cardinal>(100 + i);
    const auto format = entier(2) == 0 ? core::TFSFichierCommandes::Format() : core::TFSModeRequete::Format();
    const Cardinal numero = op == TypeNetCommande::C ? 0 : static_cast<Cardinal>(1 + entier(2));
    std::vector<uint8_t> octets =
        entier(1) ? Article<TypeMatiere>(Net.NetMatieres.get(), op, std::min<Cardinal>(numero, 3),
                                         [&](TypeMatiere& x) {
                                           if (op == TypeNetCommande::C) x.Ident = ident;
                                           x.Libelle = texte();
                                           x.Coefficient = entier(1000) - 500;
                                         },
                                         entier(1) == 1, format)
                  : Article<TypeNote>(
                        Net.NetNotes.get(), op, std::min<Cardinal>(numero, 2),
                        [&](TypeNote& x) {
                          if (op == TypeNetCommande::C) x.Ident = ident;
                          x.Valeur = entier(2000) / 8.0;
                          x.Commentaire = texte();
                        },
                        false, format);
    switch (entier(5)) {
      case 0: octets.resize(static_cast<size_t>(entier(static_cast<int>(octets.size()) - 1))); break;
      case 1: octets[static_cast<size_t>(entier(static_cast<int>(octets.size()) - 1))] ^= static_cast<uint8_t>(1 + entier(254)); break;
      default: break;
    }
    const TTrace lente = Traiter(
        NetLente, octets,
        [&](core::TCustomFormatter& f) { return LireOrdreAutorise(f, format, Autorisees); }, true, true);
    // The fast path reads through the formatter given, or through the
    // reader's own one over the bytes (the formatter given is then unused).
    const bool propre = entier(1) == 1;
    core::IInterface* contexte = static_cast<IContexteSerialisation*>(&NetRapide);
    const std::string_view corps(reinterpret_cast<const char*>(octets.data()), octets.size());
    const TTrace rapide = Traiter(NetRapide, octets, [&](core::TCustomFormatter& f) {
      return propre ? Lecteur.Lire(corps, contexte, format) : Lecteur.Lire(f, format);
    });
    ASSERT_EQ(rapide.FLu, lente.FLu) << i;
    ASSERT_EQ(rapide.FResultat, lente.FResultat) << i;
    ASSERT_EQ(rapide.FRequete, lente.FRequete) << i;
    ASSERT_EQ(essai::Image(BaseRapide), essai::Image(BaseLente)) << i;
    appliquees += rapide.FResultat == "appliquée";
    refusees += rapide.FLu.rfind("refus", 0) == 0 || rapide.FResultat != "appliquée";
  }
  // The draw covers both outcomes.
  EXPECT_GT(appliquees, 50);
  EXPECT_GT(refusees, 50);
}

// The reader's own formatter is as one made for each order: it reads with
// the context given for that order only, the same after a refusal, and an
// order it read still runs once it has read the next over other bytes.
TEST_F(LecteurOrdres, ItsOwnFormatterReadsEachOrderAsANewOneWould) {
  const auto octets = Article<TypeMatiere>(Net.NetMatieres.get(), TypeNetCommande::M, 2,
                                           [](TypeMatiere& x) { x.Libelle = u"Optique"; });
  const std::string_view corps(reinterpret_cast<const char*>(octets.data()), octets.size());
  core::IInterface* contexte = static_cast<IContexteSerialisation*>(&NetRapide);
  const auto nomme = [](const std::unique_ptr<TOrdreReseau, TLibereur>& AOrdre) {
    return dynamic_cast<TCommandeModification&>(*AOrdre).NetDonnee();
  };
  auto o = Lecteur.Lire(corps, contexte, core::TFSModeRequete::Format());
  EXPECT_EQ(nomme(o), NetRapide.NetMatieres.get());
  Lecteur.Rendre(std::move(o));
  // Without a context the name stays unresolved: the previous one is not kept.
  o = Lecteur.Lire(corps, nullptr, core::TFSModeRequete::Format());
  EXPECT_EQ(nomme(o), nullptr);
  Lecteur.Rendre(std::move(o));
  EXPECT_THROW(Lecteur.Lire(corps.substr(0, corps.size() - 2), contexte, core::TFSModeRequete::Format()),
               std::exception);
  auto a = Lecteur.Lire(corps, contexte, core::TFSModeRequete::Format());
  const auto autre = Article<TypeMatiere>(Net.NetMatieres.get(), TypeNetCommande::M, 3,
                                          [](TypeMatiere& x) { x.Libelle = u"Mécanique"; });
  auto b = Lecteur.Lire(std::string_view(reinterpret_cast<const char*>(autre.data()), autre.size()), contexte,
                        core::TFSModeRequete::Format());
  EXPECT_FALSE(a->Executer(TComportementLocal::Classe()));
  EXPECT_FALSE(b->Executer(TComportementLocal::Classe()));
  EXPECT_EQ(BaseRapide.Matieres->Get(2).Libelle, u"Optique");
  EXPECT_EQ(BaseRapide.Matieres->Get(3).Libelle, u"Mécanique");
}

// The reader refuses what LireOrdreAutorise refuses, after a class was
// known as before it, and nothing that does not decode is applied.
TEST_F(LecteurOrdres, RefusesBeforeAnythingIsAppliedOnceAClassIsKnown) {
  TLecteurOrdres lecteur({TCommandeModificationArticle::ClasseStatique()});
  const auto octets = Article<TypeMatiere>(Net.NetMatieres.get(), TypeNetCommande::M, 2,
                                           [](TypeMatiere& x) { x.Libelle = u"Optique"; });
  const auto lire = [&](const std::vector<uint8_t>& AOctets) {
    core::TVueMemoire flux(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    auto f = NetRapide.Formateur(&flux);
    return lecteur.Lire(*f, core::TFSModeRequete::Format());
  };
  std::unique_ptr<TNotificationsReseau, TLibereur> groupe(core::Creer<TNotificationsReseau>());
  groupe->SetTemporaire(false);
  auto f = Net.Formateur();
  f->WriteMetaInfo(nullptr);
  const std::vector<std::pair<std::vector<uint8_t>, std::string>> refusees{
      {Ecrire(*groupe), "Ordre de classe non autorisée : TNOTIFICATIONSRESEAU"},
      {essai::Octets(*f), "Ordre de classe non autorisée : NIL"}};
  for (int passe = 0; passe < 2; ++passe) {
    for (const auto& [o, message] : refusees) {
      try {
        lire(o);
        ADD_FAILURE() << message;
      } catch (const EOrdreNonAutorise& e) {
        EXPECT_EQ(platform::U8(e.Message()), message);
      }
    }
    // Known from here on, with its order given back.
    auto o = lire(octets);
    lecteur.Rendre(std::move(o));
  }
  const auto avant = essai::Image(BaseRapide);
  for (size_t taille = 0; taille < octets.size(); ++taille) {
    std::vector<uint8_t> tronque(octets.begin(), octets.begin() + taille);
    try {
      auto o = lire(tronque);
      auto r = o->Executer(TComportementLocal::Classe());
      EXPECT_TRUE(r && r->GetEstUneErreur()) << taille;
      lecteur.Rendre(std::move(o));
    } catch (const std::exception&) {
    }
    EXPECT_EQ(essai::Image(BaseRapide), avant) << taille;
  }
  auto o = lire(octets);
  EXPECT_FALSE(o->Executer(TComportementLocal::Classe()));
  EXPECT_EQ(BaseRapide.Matieres->Get(2).Libelle, u"Optique");
}

// An order given back keeps nothing of the base it was read for: that base
// may go before the reader does.
TEST_F(LecteurOrdres, AGivenBackOrderHoldsNothingOfItsBase) {
  const auto octets = Article<TypeMatiere>(Net.NetMatieres.get(), TypeNetCommande::M, 1,
                                           [](TypeMatiere& x) { x.Libelle = u"Algèbre"; });
  const auto appliquer = [&](TNetBaseEssai& ANet) {
    core::TVueMemoire flux(octets.data(), static_cast<int64_t>(octets.size()));
    auto f = ANet.Formateur(&flux);
    auto o = Lecteur.Lire(*f, core::TFSModeRequete::Format());
    EXPECT_FALSE(o->Executer(TComportementLocal::Classe()));
    Lecteur.Rendre(std::move(o));
  };
  {
    TBaseEssai base;
    TNetBaseEssai net(base);
    Remplir(base);
    appliquer(net);
  }
  appliquer(NetRapide);
  EXPECT_EQ(BaseRapide.Matieres->Get(1).Libelle, u"Algèbre");
}

// The block's decoding calls the image's full form straight: that is what
// the request policy falls back to only while the image offers no request form.
TEST_F(LecteurOrdres, TheImageOfARecordCommandsBlockOffersNoRequestForm) {
  std::unique_ptr<TArticleNetXiSerialise, TLibereur> a(core::Creer<TArticleNetXiSerialise>(Net.NetMatieres.get()));
  auto* i = core::InterfaceDe(a.get());
  EXPECT_FALSE(core::Interroger<core::ISerialisationRequete>(i));
  EXPECT_TRUE(core::Interroger<core::ISerialisable>(i));
}

// Items of any name, to be bound in the contexts under test, and the bytes
// of a record command naming each.
class LecteurOrdresNoms : public LecteurOrdres {
 protected:
  TCustomNetDonnee* Item(const String& ANom) {
    Items.push_back(core::Creer<TNetXiMonoFichierDirect<TypeMatiere>>(&Source, &BaseSource, BaseSource.Matieres, ANom));
    Items.back()->SetTemporaire(false);
    return Items.back().get();
  }
  std::vector<uint8_t> Nommant(TCustomNetDonnee* AItem) {
    std::unique_ptr<TCommandeModificationArticle, TLibereur> c(
        core::Creer<TCommandeModificationArticle>(AItem->CommeNetXi(), TypeNetCommande::M, 0));
    c->SetTemporaire(false);
    return Ecrire(*c);
  }
  // The item the reader's fast path finds for ACommande with AContexte,
  // after checking that it is the one the context's own lookup gives (an
  // unknown name throws as that lookup does). Read twice: the first read
  // of a reader may take the general path.
  TCustomNetDonnee* Lu(const std::vector<uint8_t>& ACommande, core::IInterface* AContexte) {
    const std::string_view corps(reinterpret_cast<const char*>(ACommande.data()), ACommande.size());
    TCustomNetDonnee* lu = nullptr;
    for (int fois = 0; fois < 2; ++fois) {
      auto o = Lecteur.Lire(corps, AContexte, core::TFSModeRequete::Format());
      auto& c = dynamic_cast<TCommandeModification&>(*o);
      auto contexte = core::Interroger<IContexteSerialisation>(AContexte);
      EXPECT_EQ(c.NetDonnee(), core::ObjetComme<TCustomNetDonnee>(contexte->ChercherObjetConnu(c.NomDonnee())));
      lu = c.NetDonnee();
      Lecteur.Rendre(std::move(o));
    }
    return lu;
  }

  TBaseEssai BaseSource;
  TNetBaseEssai Source{BaseSource};
  std::vector<std::unique_ptr<TNetXiMonoFichierDirect<TypeMatiere>, TLibereur>> Items;
};

// A name bound again to another item is resolved anew, in the test base
// object and in a plain context alike; one unbound is unknown again.
TEST_F(LecteurOrdresNoms, ANameBoundAgainIsResolvedAnew) {
  TCustomNetDonnee* a = Item(u"Autre");
  TCustomNetDonnee* b = Item(u"Autre");
  const auto octets = Nommant(a);
  ASSERT_EQ(octets, Nommant(b));

  TBaseEssai base;
  TNetBaseEssai net(base);
  core::IInterface* contexteNet = static_cast<IContexteSerialisation*>(&net);
  EXPECT_EQ(Lu(Nommant(net.NetMatieres.get()), contexteNet), net.NetMatieres.get());
  net.AjouterDonnee(a);
  EXPECT_EQ(Lu(octets, contexteNet), a);
  net.AjouterDonnee(b);
  EXPECT_EQ(Lu(octets, contexteNet), b);

  auto simple = core::CreerRef<TContexteSerialisation>();
  core::IInterface* contexteSimple = static_cast<IContexteSerialisation*>(simple.Get());
  simple->DeclarerObjetConnu(u"Autre", a);
  EXPECT_EQ(Lu(octets, contexteSimple), a);
  simple->DeclarerObjetConnu(u"Autre", b);
  EXPECT_EQ(Lu(octets, contexteSimple), b);
  // Back and forth between two contexts that bind the name differently.
  simple->DeclarerObjetConnu(u"Autre", a);
  EXPECT_EQ(Lu(octets, contexteNet), b);
  EXPECT_EQ(Lu(octets, contexteSimple), a);
  simple->DeclarerObjetConnu(u"Autre", nullptr);
  EXPECT_THROW(Lu(octets, contexteSimple), EListError);
  EXPECT_EQ(Lu(octets, contexteNet), b);
}

// A context destroyed and another made at the same address, binding the
// name to another item, is asked again.
TEST_F(LecteurOrdresNoms, AContextMadeWhereAnotherWasIsAskedAgain) {
  TCustomNetDonnee* a = Item(u"Autre");
  TCustomNetDonnee* b = Item(u"Autre");
  const auto octets = Nommant(a);
  TBaseEssai base;
  alignas(TNetBaseEssai) unsigned char place[sizeof(TNetBaseEssai)];
  for (TCustomNetDonnee* attendu : {a, b, a}) {
    auto* net = new (place) TNetBaseEssai(base);
    net->AjouterDonnee(attendu);
    EXPECT_EQ(Lu(octets, static_cast<IContexteSerialisation*>(net)), attendu);
    net->~TNetBaseEssai();
  }
}

// A base's items declared anew (a reload in another version) are resolved
// anew; so is a name while the base translates names, whatever the
// translator answers.
TEST_F(LecteurOrdresNoms, ABasesItemsDeclaredAnewAreResolvedAnew) {
  class TTraduction : public core::TObjetInterfacable, public virtual INetTranslateurNomNetDonnee {
   public:
    TTraduction() : core::TObjetInterfacable(false) {}
    String TraduireNomNetDonnee(const String& ANom, const core::TypeVersion&) override {
      return ANom == u"Eleves" ? Vers : ANom;
    }
    String Vers = u"Classes";
  } traduction;
  jouet::TMemoire::Reinitialiser();
  jouet::TBaseJouet b;
  b.SetVersion(jouet::VersionJouet());
  core::IInterface* contexte = b.ContexteSerialisation();
  const auto octets = Nommant(Item(u"Eleves"));
  TCustomNetDonnee* eleves = b.GetNetDonneeDuNom(u"Eleves");
  ASSERT_NE(eleves, nullptr);
  EXPECT_EQ(Lu(octets, contexte), eleves);
  // Nothing declared for the null version: the name is unknown.
  b.SetVersion(core::TypeVersion{});
  EXPECT_THROW(Lu(octets, contexte), EListError);
  b.SetVersion(jouet::VersionJouet(11));
  EXPECT_EQ(Lu(octets, contexte), b.GetNetDonneeDuNom(u"Eleves"));
  b.SetTranslateurNomNetDonnee(&traduction);
  EXPECT_EQ(Lu(octets, contexte), b.GetNetDonneeDuNom(u"Classes"));
  traduction.Vers = u"Notes";
  EXPECT_EQ(Lu(octets, contexte), b.GetNetDonneeDuNom(u"Notes"));
  b.SetTranslateurNomNetDonnee(nullptr);
  EXPECT_EQ(Lu(octets, contexte), b.GetNetDonneeDuNom(u"Eleves"));
}

// A subjects' item whose image gives only the coefficient: a received change
// keeps the rest of the stored record. Its hook before a change may apply
// another received command to the same table first.
class TMatieresCoefficient : public TNetXiMonoFichierDirect<TypeMatiere> {
 public:
  using TNetXiMonoFichierDirect<TypeMatiere>::TNetXiMonoFichierDirect;
  TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre* AConteneur, void* AXiArticle,
                                           TypeNetCommande) override {
    static_cast<TypeMatiere*>(AXiArticle)->Coefficient = AConteneur->Valeur<TypeMatiere>().Coefficient;
    return {};
  }
  void FaireAvantNetModificationArticle(TypeNetCommande ACommande, Cardinal ANumero, const void* AContenu) override {
    if (auto imbriquee = std::exchange(Imbriquee, nullptr)) imbriquee();
    TNetXiMonoFichierDirect<TypeMatiere>::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
  }
  std::function<void()> Imbriquee;
};

// Received changes and deletions, applied one after another (and one from
// within another's hook), leave the table as the same changes made directly:
// each starts from its own stored record, whatever the command before left
// in the record it was applied through, labels long, short and empty alike.
TEST_F(LecteurOrdres, EachReceivedChangeStartsFromItsStoredRecord) {
  TBaseEssai recue, directe;
  const std::vector<String> libelles{u"Chimie organique et minérale \U0001F600", u"", u"a", u"Maths", u"Très"};
  constexpr Cardinal kNombre = 40;
  for (Cardinal i = 1; i <= kNombre; ++i)
    for (TBaseEssai* b : {&recue, &directe}) {
      TypeMatiere m;
      m.Ident = i;
      m.Libelle = libelles[i % libelles.size()] + String(1, static_cast<char16_t>(u'A' + i % 26)) +
                  String(i % 3 ? 0 : 20, u'x') + std::u16string(1, static_cast<char16_t>(u'0' + i / 26));
      m.Coefficient = static_cast<Integer>(i);
      b->Matieres->CreerCS(m);
    }
  // The records only: a received change raises the ident counter, which a direct one leaves.
  const auto image = [](TBaseEssai& ABase) {
    std::vector<String> r;
    for (Cardinal n : ABase.Matieres->NumerosArticles()) {
      const auto m = ABase.Matieres->Get(n);
      const std::string t = std::to_string(n) + ":" + std::to_string(m.Ident) + ":" + std::to_string(m.Coefficient) + ":";
      r.push_back(String(t.begin(), t.end()) + m.Libelle);
    }
    return r;
  };
  ASSERT_EQ(image(recue), image(directe));
  ASSERT_EQ(image(recue).size(), kNombre);
  TNetBaseEssai net(recue);
  std::unique_ptr<TMatieresCoefficient, TLibereur> item(
      core::Creer<TMatieresCoefficient>(&net, &recue, recue.Matieres, u"Coefficients"));
  item->SetTemporaire(false);
  net.AjouterDonnee(item.get());
  // The image carries another label, which the item does not read.
  const auto commande = [&](TypeNetCommande AOp, Cardinal ANumero, Integer ACoefficient) {
    std::unique_ptr<TCommandeModificationArticle, TLibereur> c(
        core::Creer<TCommandeModificationArticle>(item.get(), AOp, ANumero));
    c->SetTemporaire(false);
    c->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle = u"jamais lu";
    c->ConteneurNetArticle()->Valeur<TypeMatiere>().Coefficient = ACoefficient;
    return Ecrire(*c);
  };
  core::IInterface* contexte = static_cast<IContexteSerialisation*>(&net);
  const auto appliquer = [&](TLecteurOrdres& ALecteur, const std::vector<uint8_t>& AOctets) {
    auto o = ALecteur.Lire(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()), contexte,
                           core::TFSModeRequete::Format());
    EXPECT_FALSE(o->Executer(TComportementLocal::Classe()));
    ALecteur.Rendre(std::move(o));
  };
  const auto changerDirect = [&](Cardinal ANumero, Integer ACoefficient) {
    TypeMatiere m = directe.Matieres->Get(ANumero);
    m.Coefficient = ACoefficient;
    directe.Matieres->ModifierCS(ANumero, m);
  };
  std::mt19937 aleas(1229);
  TLecteurOrdres autre{Autorisees};
  std::vector<Cardinal> vivants;
  for (Cardinal i = 1; i <= kNombre; ++i) vivants.push_back(i);
  for (int i = 0; i < 300 && vivants.size() > 2; ++i) {
    const size_t k = aleas() % vivants.size();
    const Cardinal n = vivants[k];
    const auto coefficient = static_cast<Integer>(aleas() % 1000);
    if (aleas() % 10 == 0) {
      // A deletion leaves the next change's record as it found it.
      const auto octets = commande(TypeNetCommande::S, n, 0);
      appliquer(Lecteur, octets);
      directe.Matieres->DetruireCS(n);
      vivants.erase(vivants.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      const auto octets = commande(TypeNetCommande::M, n, coefficient);
      if (aleas() % 4 == 0) {
        // Another record changed from within this change's hook.
        const Cardinal m = vivants[(k + 1) % vivants.size()];
        const auto coefficientImbrique = static_cast<Integer>(aleas() % 1000);
        const auto imbriquee = commande(TypeNetCommande::M, m, coefficientImbrique);
        item->Imbriquee = [&, imbriquee] { appliquer(autre, imbriquee); };
        changerDirect(m, coefficientImbrique);
      }
      appliquer(Lecteur, octets);
      changerDirect(n, coefficient);
    }
    ASSERT_EQ(image(recue), image(directe)) << i;
  }
  EXPECT_LT(vivants.size(), kNombre);
}

}  // namespace
}  // namespace objectdb::lecteur_ordres_test
