#pragma once
// Network orders: serializable objects that ask a peer to do something and
// may carry back a result. An order's parameters are the typed parameters of
// its published properties; parameter 0 (ResultatTraiter) is its result.
//
// Request layout (SerialiserRequete):  Bool FReponseAttendue, then each
//   parameter i with EstParametreRequete(i) (every one but 0 by default)
//   written in place (no class name), then what the class appends.
// Answer layout (SerialiserReponse): each parameter with EstParametreReponse
//   (parameter 0 only by default), in place.
// A composed command appends Int32 count, then each sub-command with its
//   class name; its answer is empty.
//
// Ownership: an order is created temporary (the collector of its thread
// frees it); whoever keeps it longer clears the flag or frees it first. The
// interlocutor is referenced, never owned. A composed command owns its
// sub-commands; they are never flagged temporary themselves, so that the
// collector cannot free one that its composed command will free again.
#include <memory>
#include <vector>

#include "core/ObjetSerialisableParametres.h"
#include "core/Resultat.h"
#include "core/Tableaux.h"
#include "core/TableauIndex.h"

namespace objectdb {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TRef;

class TOrdreReseau;
class TInterlocuteur;
class TComportementCS;
using TypeClasseComportementCS = const TComportementCS*;

struct ITraitementLocalOrdre : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}");
  [[nodiscard]] virtual TRef<core::IResultat> TraiterLocalement(TOrdreReseau* AOrdreReseau) = 0;
};

// Marker: the order modifies the base (held back while updates are locked).
struct ICommandeModificationBase : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{95EC139C-9C47-4EE7-B5EA-D108B419A72D}");
};

// The description of an interface property holding an IResultat.
const core::TDescriptionType* DescriptionInterfaceResultat();
#define QUORVEL_PROPRIETE_RESULTAT(Nom) \
  ::core::TProprieteDescription { u"" #Nom, &::objectdb::DescriptionInterfaceResultat, true }

class TOrdreReseau : public core::TSerializable,
                     public virtual ITraitementLocalOrdre,
                     public virtual core::ISerialisationRequete,
                     public virtual core::ISerialisationReponse {
  QUORVEL_CLASSE(TOrdreReseau, core::TSerializable, QUORVEL_PROPRIETE_RESULTAT(ResultatTraiter))

 public:
  // Temporary, answer wanted, no result; without an interlocutor the
  // current one (InterlocuteurCourant). Orders rebuilt by a reader are made
  // with no interlocutor.
  explicit TOrdreReseau(TInterlocuteur* AInterlocuteur = nullptr);

  // The single entry point of callers. Without a behaviour (none given and
  // no interlocutor) nothing is done and there is no result.
  [[nodiscard]] TRef<core::IResultat> Executer(TypeClasseComportementCS AComportementCS = nullptr,
                                               Integer AAutorisationsSpeciales = 0);
  [[nodiscard]] TRef<core::IResultat> TraiterLocalement(TOrdreReseau* AOrdreReseau = nullptr) override;

  [[nodiscard]] virtual TRef<core::IResultat> TraiterOrdre() = 0;
  virtual bool EstParametreRequete(Integer ANumeroParametre, core::TypeClasseFormatSerialisation& AFormat);
  virtual bool EstParametreReponse(Integer ANumeroParametre, core::TypeClasseFormatSerialisation& AFormat);
  void SerialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  // Empties a received order so that a reader may read the next order of
  // its class into it, as into one just made; false (the default) when the
  // class cannot, and a new one is made for each order.
  virtual bool Reinitialiser() { return false; }
  virtual void AvantTraitement() {}
  virtual void ApresTraitement() {}
  // Called on an order rebuilt from an asynchronous answer.
  [[nodiscard]] virtual TRef<core::IResultat> TraiterReponseAsynchrone() { return {}; }

  // Typed parameter access; a parameter of another class raises std::bad_cast.
  [[nodiscard]] TRef<core::IResultat> GetValeurParametreResultat(Integer ANumero);
  void SetValeurParametreResultat(Integer ANumero, const TRef<core::IResultat>& AValeur);
  [[nodiscard]] TRef<core::IErreur> GetValeurParametreErreur(Integer ANumero);
  void SetValeurParametreErreur(Integer ANumero, const TRef<core::IErreur>& AValeur);
  core::TArrayOfNumero* GetValeurParametreArrayOfNumero(Integer ANumero);
  void SetValeurParametreArrayOfNumero(Integer ANumero, core::TArrayOfNumero* AValeur);
  core::TTableauIndices* GetValeurParametreTableauIndices(Integer ANumero);
  void SetValeurParametreTableauIndices(Integer ANumero, core::TTableauIndices* AValeur);
  core::EExceptionSerialisable* GetValeurParametreExceptionSerialisable(Integer ANumero);
  void SetValeurParametreExceptionSerialisable(Integer ANumero, core::EExceptionSerialisable* AValeur);

  TInterlocuteur* FInterlocuteur = nullptr;
  Cardinal FIdentConnexion = 0;
  bool FAvecReponse = true;
  bool FReponseAttendue = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  // What every reinitialised order takes back from its constructor: the
  // interlocutor (the current one when null), no connection, no result.
  void ReinitialiserOrdre(TInterlocuteur* AInterlocuteur, bool AAvecReponse);
};

// An order without an answer by default.
class TCommandeReseau : public TOrdreReseau {
  QUORVEL_CLASSE(TCommandeReseau, TOrdreReseau)

 public:
  explicit TCommandeReseau(TInterlocuteur* AInterlocuteur = nullptr);
};

// A command addressed through the network interlocutor (never set here, so
// it takes the current one).
class TNotificationReseau : public TCommandeReseau {
  QUORVEL_CLASSE(TNotificationReseau, TCommandeReseau)

 public:
  TNotificationReseau();
};

class TCommandeReseauComposee : public TCommandeReseau {
  QUORVEL_CLASSE(TCommandeReseauComposee, TCommandeReseau)

 public:
  TCommandeReseauComposee() : TCommandeReseauComposee(false, nullptr) {}
  TCommandeReseauComposee(bool AAvecReponse, TInterlocuteur* AInterlocuteur);

  // Takes ownership of the command.
  void AjouterSousCommande(std::unique_ptr<TOrdreReseau, core::TLibereur> ASousCommande);
  void AjouterSousCommande(TOrdreReseau* ASousCommande) {
    AjouterSousCommande(std::unique_ptr<TOrdreReseau, core::TLibereur>(ASousCommande));
  }
  size_t NombreSousCommandes() const { return FSousCommandes.size(); }
  TOrdreReseau* SousCommande(size_t AIndice) const { return FSousCommandes[AIndice].get(); }

  [[nodiscard]] TRef<core::IResultat> TraiterOrdre() override;
  void SerialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(core::IFormatter*, core::TypeClasseFormatSerialisation) override {}
  void DeserialiserReponse(core::IFormatter*, core::TypeClasseFormatSerialisation) override {}

 protected:
  // A class a reader may rebuild as a sub-command.
  virtual bool SousCommandeAcceptee(const TOrdreReseau& ASousCommande) const;

 private:
  std::vector<std::unique_ptr<TOrdreReseau, core::TLibereur>> FSousCommandes;
};

// Notifications sent as one.
class TNotificationsReseau : public TCommandeReseauComposee, public virtual ICommandeModificationBase {
  QUORVEL_CLASSE(TNotificationsReseau, TCommandeReseauComposee)

 public:
  TNotificationsReseau();

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// ---- exceptions of the file and base layer ----

class EExceptionNet : public core::EResultat {
  QUORVEL_CLASSE(EExceptionNet, core::EResultat)

 public:
  EExceptionNet() = default;
  explicit EExceptionNet(const String& AMessage);
  explicit EExceptionNet(const TRef<core::IResultat>& AResultat) : core::EResultat(AResultat) {}
};

#define QUORVEL_EXCEPTION_NET(C, Parent)            \
  class C : public Parent {                         \
    QUORVEL_CLASSE(C, Parent)                       \
                                                    \
   public:                                          \
    C() = default;                                  \
    explicit C(const String& AMessage) : Parent(AMessage) {} \
    explicit C(const TRef<core::IResultat>& AResultat) : Parent(AResultat) {} \
  };

QUORVEL_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionLectureCommandesSurConversion, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionAbandonEcriture, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
QUORVEL_EXCEPTION_NET(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier)
QUORVEL_EXCEPTION_NET(EExceptionEcritureCommande, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionDeserialisationArticle, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet)
QUORVEL_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet)

struct IArretServeurNecessaire : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{511D0675-E0BC-4961-9430-12E78C7B8C2E}");
};

class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretServeurNecessaire {
  QUORVEL_CLASSE(EExceptionArretServeurNecessaire, EExceptionNet)

 public:
  EExceptionArretServeurNecessaire() = default;
  explicit EExceptionArretServeurNecessaire(const String& AMessage) : EExceptionNet(AMessage) {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

enum class TypeCauseAbandonLecture : uint8_t {
  PasDErreur = 0,
  VersionUlterieure = 3,
  VersionTropAncienne = 4,
  BaseNonConsultable = 5,
  ResterSilencieux = 8,
  ErreurInconnue = 9,
  CommandeSurConversion = 10
};

class EExceptionAbandonLecture : public EExceptionNet {
  QUORVEL_CLASSE(EExceptionAbandonLecture, EExceptionNet)

 public:
  EExceptionAbandonLecture() = default;
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, const TRef<core::IResultat>& AErreur)
      : EExceptionNet(AErreur), FCause(ACause) {}

  TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
  String FTitre;
};

// ---- results of table operations ----

class TCustomNetTable;
class TXi;

class TResultatBase : public core::TErreur_ {
  QUORVEL_CLASSE(TResultatBase, core::TErreur_)

 public:
  using core::TErreur_::TErreur_;
};

class TResultatBaseOperationTable : public TResultatBase {
  QUORVEL_CLASSE(TResultatBaseOperationTable, TResultatBase)

 public:
  using TResultatBase::TResultatBase;
  TCustomNetTable* FNetTable = nullptr;
  TXi* FTableXi = nullptr;
};

struct IResultatArticleInexistant : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}");
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public virtual IResultatArticleInexistant {
  QUORVEL_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override { return u"Article Inexistant"; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// Stored form: the inherited result fields, then String the identifier of
// the index that refused the change.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  QUORVEL_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  bool ErreurDoublon() const { return !FIdentifiantIndexErreur.empty(); }
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  String FIdentifiantIndexErreur;
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  QUORVEL_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)

 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  String GetMessage() override { return u"Cet article existe déjà"; }
  bool GetEstAnnulation() override { return ErreurDoublon(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  QUORVEL_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)

 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  String GetMessage() override { return u"Modification impossible"; }
  bool GetEstAnnulation() override { return ErreurDoublon(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  QUORVEL_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override { return u"Suppression impossible"; }
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  QUORVEL_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override { return u"Le traitement n'est pas autorisé sur un article par défaut"; }
};

// A read that failed with exceptions off must not pass for a value.
void VerifierLu(Integer ALu);

// What a peer sends is data: reads an order written with its class (the
// class name, then its contents in AFormat) only when its class is one of
// AAutorisees (exactly); any other class, or "NIL", raises
// EOrdreNonAutorise before anything is made.
class EOrdreNonAutorise : public EExceptionNet {
 public:
  explicit EOrdreNonAutorise(const String& ANomClasse);
};
std::unique_ptr<TOrdreReseau, core::TLibereur> LireOrdreAutorise(core::TCustomFormatter& AFormatter,
                                                                 core::TypeClasseFormatSerialisation AFormat,
                                                                 const std::vector<core::TClasse>& AAutorisees);

}  // namespace objectdb
