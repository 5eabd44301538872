#pragma once
// Persisted data items and tables. A base is stored and sent as a sequence
// of named items; most are tables: a TNetXi is the persistent side of one
// in-memory table. It reads the table's records from a base file or the
// server's stream, writes them back, applies the modification commands the
// server broadcasts, and is the table's persistence hook (CreerCS,
// ModifierCS and DetruireCS of the table come here).
//
// Table section (TNetXiMonoFichier), little-endian:
//   Cardinal ident counter of the table, Int32 record count N, then N
//   records, each a Cardinal tag: "ArTi" (41 72 54 69) followed by the
//   stored record, or "AnEc" (41 6E 45 63) alone for a record whose image
//   could not be made (the reader skips it). A record whose conversion only
//   reports errors (a reference to no row, written as ident 0) is written
//   whole and its errors reported: a save loses no row. Writing always
//   writes the tag; reading expects it when GestionCanaryArticle is set.
//   Any other tag ends the section with "<item> - Canary article non
//   vérifié (décalage ?)".
//
// Ownership: an item belongs to its base (held by plain pointer, it must
// outlive the item); a TNetXi references its in-memory table and base.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/Resultat.h"
#include "core/SerialiseurParametres.h"
#include "core/TypeVersion.h"
#include "objectdb/CommandesModification.h"
#include "objectdb/InterfacesNetBase.h"
#include "objectdb/Publisher.h"
#include "objectdb/XiClientServeur.h"

namespace objectdb {

class TBaseXi;
class TFluxSection;

inline constexpr Cardinal kTagArticleEcrit = 0x69547241;     // "ArTi"
inline constexpr Cardinal kTagArticleNonEcrit = 0x63456E41;  // "AnEc"

struct INetEnvoiPartiel : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{79809FF8-A5A9-47E5-A885-26BF29C359D1}");
  virtual void ActiverEnvoiPartiel() = 0;
  virtual void DesactiverEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

class TCustomNetDonnee : public core::TObjetSerialisable, public virtual INetEnvoiPartiel {
  QUORVEL_CLASSE(TCustomNetDonnee, core::TObjetSerialisable)

 public:
  // ANetBase: the owning base object (not owned; it answers the interfaces
  // of InterfacesNetBase.h it can).
  TCustomNetDonnee(core::IInterface* ANetBase, const String& ANomDonnee);
  ~TCustomNetDonnee() override;

  const String& NomDonnee() const { return FNomDonnee; }
  core::IInterface* NetBase() const { return FNetBase; }
  bool VerifierBase(core::IInterface* ANetBase) const { return ANetBase == FNetBase; }
  bool EtatBase(TypeEtatBase AEtat) const;
  void SetVersionCreation(Cardinal AVersion, Cardinal ASousVersion, Cardinal ARelease, Cardinal ASousRelease);
  const core::TypeVersion& VersionCreation() const { return FVersionCreation; }
  void SetNetClient(core::TObject* AClient) { FNetClient = AClient; }

  // Told with the item when it is destroyed.
  std::vector<std::function<void(TCustomNetDonnee*)>> FOnDelete;
  Integer FIndiceRangement = 0;

  // Partial sending.
  void ActiverEnvoiPartiel() override {}
  void DesactiverEnvoiPartiel() override {}
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;

  virtual void LireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) = 0;
  virtual void LireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) = 0;
  virtual void FaireAvantLectureDonnee(TRef<core::IErreur>&) {}
  virtual void FaireApresLectureDonnee(TRef<core::IErreur>&) {}
  virtual void EcrireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) = 0;
  virtual void EcrireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) = 0;
  virtual void FaireAvantEcritureDonnee(TRef<core::IErreur>&) {}
  virtual void FaireApresEcritureDonnee(TRef<core::IErreur>&) {}
  // Applies a received command; nothing by default.
  [[nodiscard]] virtual TRef<core::IErreur> TraiterCommandeModification(TCommandeModification* ACommande);
  // The item as a table, null when it is not one (cheaper than a cross cast).
  virtual TNetXi* CommeNetXi() { return nullptr; }

  // The whole item: each step runs even after an earlier one failed; the
  // errors are gathered and raised as one EExceptionDeserializationNetDonnee
  // (EExceptionSerializationNetDonnee on writing).
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  template <class I>
  TRef<I> InterfaceBase() const {
    return core::Interroger<I>(FNetBase);
  }

  bool FEnvoiPartiel = false;
  String FNomDonnee;
  core::TObject* FNetClient = nullptr;
  core::IInterface* FNetBase = nullptr;
  TRef<IInfosNetBase> FInfosNetBase;
  core::TypeVersion FVersionCreation{};
};

struct TypeInfosArticle {
  bool SerialisationManuelle = false;
  bool GestionCanaryArticle = true;
  bool ChampsContigus = true;
  bool PeutEtreUnTrou = false;
};

struct IGestionnaireArticlesInitiaux : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
  virtual void GererArticleVide(bool AChercherSeulement) = 0;
  virtual void GererArticlesPreExistants(bool AChercherSeulement) = 0;
  virtual void GererArticlesExemples(Integer ANombreArticlesInitiaux) = 0;
};

class TGestionnaireArticlesInitiaux : public core::TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiaux() : core::TObjetInterfacable(true) {}
  void GererArticleVide(bool) override {}
  void GererArticlesPreExistants(bool) override {}
  void GererArticlesExemples(Integer) override {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// What a table keeps of itself across a copy of its base (a copy bound to
// the same in-memory base): subclasses add the fields their table needs.
class TInfoCustomNetTable : public core::TObject {};

// Saved information of the tables of a base, by table name; owns the objects.
using TInfosNetTables = std::map<String, std::unique_ptr<core::TObject, core::TLibereur>>;

class TCustomNetTable : public TCustomNetDonnee {
  QUORVEL_CLASSE(TCustomNetTable, TCustomNetDonnee)

 public:
  TCustomNetTable(core::IInterface* ANetBase, const String& ANomTable, Cardinal ANoVersion = 0,
                  Cardinal ANoSousVersion = 0, Cardinal ANoRelease = 0, Cardinal ANoSousRelease = 0);
  ~TCustomNetTable() override;
  // The serializer and the working image are made once the most-derived
  // class is complete (they come from virtual operations).
  void AfterConstruction() override;

  virtual TypeInfosArticle GetInfosArticle() const { return {}; }
  virtual TRef<core::ISerialisateurParametre> CreerSerialisateur(const TypeInfosArticle& AInfos) = 0;
  virtual void AvantAppliquerCommande(TypeNetCommande, Cardinal) {}
  virtual void ApresAppliquerCommande(TypeNetCommande, Cardinal) {}
  // The table's own information: none by default; a table that has some
  // gives its object and fills it or takes it back.
  virtual void SauverInfo(TInfoCustomNetTable&) {}
  virtual void RestaurerInfo(const TInfoCustomNetTable&) {}
  virtual std::unique_ptr<TInfoCustomNetTable, core::TLibereur> CreerInfo() { return nullptr; }
  virtual Integer GetNombreArticles() = 0;
  virtual void NotifierEntreeEtatBase(TypeEtatBase) {}
  virtual void NotifierSortieEtatBase(TypeEtatBase) {}
  // Stored image <-> in-memory record; the stored record formats provide them.
  [[nodiscard]] virtual TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre* AConteneurNetArticle, void* AXiArticle,
                                                                 TypeNetCommande ACommande) = 0;
  [[nodiscard]] virtual TRef<core::IErreur> SerialiserArticle_(const void* AXiArticle, core::TConteneurParametre* AConteneurNetArticle,
                                                               TypeNetCommande ACommande, Cardinal ANumero) = 0;
  virtual void SauverArticleCourant() {}
  virtual void RestaurerArticleCourant() {}
  [[nodiscard]] virtual TRef<core::IErreur> OuvrirTable() = 0;
  [[nodiscard]] virtual TRef<core::IErreur> FermerTable() = 0;
  [[nodiscard]] virtual TRef<core::IErreur> FaireApresChargementArticle(Cardinal /*ANumero*/) { return {}; }

  // A holder of one record image. The table keeps one released holder,
  // emptied, for the next to be made: each received command needs one.
  core::TConteneurParametre* CreerConteneurNetArticle();
  void DetruireConteneurNetArticle(core::TConteneurParametre* AConteneur);
  Integer TailleNetArticle() const;
  const TypeInfosArticle& InfosArticle() const { return FInfosArticle; }
  core::ISerialisateurParametre* Serialisateur() const { return FSerialisateur.Get(); }

  void FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) override;
  void GererArticlesInitiaux(bool AChercherSeulement);

  // Stores the table's information in AInfos under the table's name (a
  // previous entry of that name is replaced); nothing when it has none.
  void SauverInfos(TInfosNetTables& AInfos);
  // Takes back the information stored under the table's name; nothing when
  // there is none or it is not a table's information.
  void RestaurerInfos(const TInfosNetTables& AInfos);

  TRef<IGestionnaireArticlesInitiaux> FGestionnaireArticlesInitiaux;

 protected:
  TypeInfosArticle FInfosArticle;
  TRef<core::ISerialisateurParametre> FSerialisateur;
  core::TConteneurParametre* FConteneurNetArticle = nullptr;
  core::TConteneurParametre* FConteneurLibre = nullptr;
  // The holder of a record just read from a base, which nothing reads once
  // it is converted: a format may take its values instead of copying them.
  core::TConteneurParametre* FConteneurCedable = nullptr;
};

// An error a record format returns to have the record skipped silently.
struct IErreurAbandonLectureArticle : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{4400596D-8305-4A5E-9609-E67E28546F7B}");
};
class TErreurAbandonLectureArticle : public core::TErreur, public virtual IErreurAbandonLectureArticle {
  QUORVEL_CLASSE(TErreurAbandonLectureArticle, core::TErreur)

 public:
  using core::TErreur::TErreur;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// An error a record format returns when it cannot make the record's image
// at all: the record is written as "AnEc" alone. Any other error returned
// leaves a whole image, which is written.
struct IErreurAbandonEcritureArticle : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{B3C1E2F4-6A7D-4E58-9C0B-2D4F81A6E937}");
};
class TErreurAbandonEcritureArticle : public core::TErreur, public virtual IErreurAbandonEcritureArticle {
  QUORVEL_CLASSE(TErreurAbandonEcritureArticle, core::TErreur)

 public:
  using core::TErreur::TErreur;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// Told where each record read from a stream came from, for stored formats
// whose references name a record by its position in the file.
struct IGestionCleEtrangereALaPosition : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{7825817B-1A0A-4AC6-9A07-B1AE4AF05935}");
  // AXi's record ANumero was read from APosition (the start of its tag).
  virtual void ArticleLuALaPosition(TXiClientServeur_* AXi, Cardinal ANumero, core::Int64 APosition) = 0;
};

// The choices of a save-as.
struct TInfosFichierEnregistrerSous {
  bool FChoixUtilisateur = false;
  String FInitialDir;
  String FNomFichierControle;
  bool FSuppressionFichiersResiduels = false;

  void InitChoixImpose(const String& ANomFichierControle, bool ASuppressionFichiersResiduels) {
    FChoixUtilisateur = false;
    FInitialDir.clear();
    FNomFichierControle = ANomFichierControle;
    FSuppressionFichiersResiduels = ASuppressionFichiersResiduels;
  }
  void InitChoixUtilisateur(const String& AInitialDir) {
    FChoixUtilisateur = true;
    FInitialDir = AInitialDir;
    FNomFichierControle.clear();
    FSuppressionFichiersResiduels = false;
  }
};

class TNetXi : public TCustomNetTable, public IPersistanceXi {
  QUORVEL_CLASSE(TNetXi, TCustomNetTable)

 public:
  TNetXi(core::IInterface* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const String& ANomTable,
         Cardinal ANoVersion = 0, Cardinal ANoSousVersion = 0, Cardinal ANoRelease = 0, Cardinal ANoSousRelease = 0);
  ~TNetXi() override;

  TXiClientServeur_* Xi() const { return FXi; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  TNetXi* CommeNetXi() override { return this; }

  // A record image stored as a hole (every byte 0xFF), in a base whose
  // tables may hold some; the test itself is out of line.
  bool EstUnTrou(core::TConteneurParametre* AConteneur) {
    return FInfosArticle.PeutEtreUnTrou && ImageDeTrou(AConteneur);
  }
  virtual void AbandonnerArticle(void*) {}
  virtual void FaireAvantNetModificationArticle(TypeNetCommande, Cardinal, const void*) {}
  virtual void FaireApresNetModificationArticle(TypeNetCommande, Cardinal) {}
  virtual bool SignalerDesynchronisationIdent() const { return false; }
  // One stored record image, by the serializer (by hand when SerialisationManuelle:
  // a table that reads its images otherwise overrides LireNetArticleALaMain).
  void LireNetArticle(core::IFormatter* AFormateur, core::TConteneurParametre* AConteneurNetArticle);
  virtual void EcrireNetArticle(core::IFormatter* AFormateur, core::TConteneurParametre* AConteneurNetArticle);
  virtual void LireNetArticleALaMain(core::IFormatter*, core::TConteneurParametre*) {}
  virtual void EcrireNetArticleALaMain(core::IFormatter*, core::TConteneurParametre*) {}
  virtual void NetModifier(TypeNetCommande ACommande, Cardinal ANumero) = 0;

  // Local changes, with results (the hook's signatures below raise instead).
  [[nodiscard]] virtual TRef<core::IErreur> NetCreerArticle(void* AContenu, Cardinal& ANumeroCree);
  [[nodiscard]] virtual TRef<core::IErreur> NetModifierArticle(Cardinal ANumero, void* AContenu);
  [[nodiscard]] virtual TRef<core::IErreur> NetDetruireArticle(Cardinal ANumero);
  // The persistence hook of the table: the same, raising the error.
  Cardinal CreerArticle(void* record) override;
  void ModifierArticle(Cardinal numero, void* record) override;
  void DetruireArticle(Cardinal numero) override;

  // One record image, converted from or to the record in AConteneur.
  void LireArticleEx(core::TConteneurParametre* AConteneur, core::IFormatter* AFormateur, void* AArticle);
  void EcrireArticleEx(const void* AArticle, core::IFormatter* AFormateur);
  // The stored image (operation M) and ident of a record; ident 0 without one.
  void SerialisationXiArticle(Cardinal ANumeroArticle, Cardinal& AIdent, core::TConteneurParametre* AConteneur);

  // Partial sending.
  void ActiverEnvoiPartiel() override { FTableauArticles.clear(); }
  void DesactiverEnvoiPartiel() override { FTableauArticles.clear(); }
  void AjouterIdentAEnvoyer(Cardinal AIdent) { FTableauArticles.insert(AIdent); }
  bool IdentAEnvoyerExiste(Cardinal AIdent) const { return FTableauArticles.count(AIdent) != 0; }
  Cardinal GetIdentAEnvoyer(Integer AIndice) const;
  Integer NombreElementsAEnvoyer() const { return static_cast<Integer>(FTableauArticles.size()); }

  Integer GetNombreArticles() override { return FXi ? static_cast<Integer>(FXi->NombreArticles()) : 0; }
  bool VerifierReferencementNumero(Cardinal ANumero) const { return FXi && FXi->Existe(ANumero); }
  core::TCardinalDynArray GetTableauDArticles() const;
  String StrTexteErreurArticleInexistant() const;
  void AjouterErreurDeserialisation(TRef<core::IErreur>& AErreur, const String& ATexte) const;
  void AjouterErreurSerialisation(TRef<core::IErreur>& AErreur, const String& ATexte) const;
  [[nodiscard]] TRef<core::IErreur> OuvrirTable() override { return {}; }
  [[nodiscard]] TRef<core::IErreur> FermerTable() override { return {}; }
  // The current row of the table in memory, on its own save stack.
  void SauverArticleCourant() override {
    if (FXi) FXi->SauverCourant();
  }
  void RestaurerArticleCourant() override {
    if (FXi) FXi->RestaurerCourant();
  }
  void SetGestionCleEtrangereALaPosition(const TRef<IGestionCleEtrangereALaPosition>& AGestion) {
    FGestionCleEtrangereALaPosition = AGestion;
  }

  void LireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
  void EcrireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
  // Sets the section's count, then writes the item.
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  // Count of records in the section being read or written.
  Integer FNbArticles = 0;

  // Whether a section read into the empty table checks its unique keys once
  // at its end (TXiClientServeur_::DiffererUnicites), when the table can read
  // it again; off, every row is checked as it is created. The rows, refusals
  // and messages are the same either way.
  void SetUnicitesDiffereesAuChargement(bool AValeur) { FUnicitesDiffereesAuChargement = AValeur; }

 protected:
  // Reads one record of the section into the table from ASection, the
  // section's stream; AArticle is the section's one working record (the
  // table's scratch buffer).
  void LireUnArticle(core::IFormatter* AFormatter, const TFluxSection& ASection, void* AArticle,
                     TRef<core::IErreur>& AErreur);
  bool ImageDeTrou(core::TConteneurParametre* AConteneur);
  void PreparerChargement(core::IFormatter* AFormatter);
  // The section's records, from the stream's position.
  void LireArticles(core::IFormatter* AFormatter, void* AArticle, TRef<core::IErreur>& AErreur);
  // A section may be read twice, the table emptied in between: what reading
  // a record changes outside the table is undone by RecommencerSection. A
  // table whose reading changes more keeps the false of this default.
  virtual bool SectionRelisible() const { return false; }
  virtual void RecommencerSection() {}
  // The plan that reads this table's record images, when the serializer
  // reads them through it; null otherwise.
  const core::TPlanArticle* PlanDeLecture() const;
  void EcrireUnArticle(core::IFormatter* AFormatter, Cardinal ANumero, TRef<core::IErreur>& AErreur);
  void SignalerChangementSession();

  std::set<Cardinal> FTableauArticles;
  TXiClientServeur_* FXi = nullptr;
  TBaseXi* FBaseXi = nullptr;
  TRef<ISessionDeTravail> FSessionDeTravail;
  TRef<IGestionCleEtrangereALaPosition> FGestionCleEtrangereALaPosition;
  bool FPersistanceEnregistree = false;
  // The record plan of the section being read (PlanDeLecture), set for the
  // length of LireContenu.
  const core::TPlanArticle* FPlanSection = nullptr;
  bool FUnicitesDiffereesAuChargement = true;
};

// The table of a transactional base: applies received commands and
// publishes every change before and after it.
class TNetXiTrans : public TNetXi {
  QUORVEL_CLASSE(TNetXiTrans, TNetXi)

 public:
  using TNetXi::TNetXi;
  ~TNetXiTrans() override;

  [[nodiscard]] TRef<core::IErreur> TraiterCommandeModification(TCommandeModification* ACommande) override;
  void FaireAvantNetModificationArticle(TypeNetCommande ACommande, Cardinal ANumero, const void* AContenu) override;
  void FaireApresNetModificationArticle(TypeNetCommande ACommande, Cardinal ANumero) override;
  // The persistent record of changes is the database server's.
  void NetModifier(TypeNetCommande, Cardinal) override {}

 private:
  class TArticleTravail;
  void Publier(TypeOperation AOperation, Cardinal ANumero, const void* AContenu);
  [[nodiscard]] TRef<core::IErreur> Appliquer(TCommandeModificationArticle& ACommande);

  // The record received changes are applied through, kept from one command
  // to the next (TArticleTravail); made by the first.
  void* FArticleTravail = nullptr;
  void (*FDetruireArticleTravail)(void*) = nullptr;
  bool FArticleTravailPris = false;
};

// One table of a single-file base: the section header above.
class TNetXiMonoFichier : public TNetXiTrans {
  QUORVEL_CLASSE(TNetXiMonoFichier, TNetXiTrans)

 public:
  using TNetXiTrans::TNetXiTrans;
  void LireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
  void EcrireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
};

// The stored format whose image is the in-memory record itself, through the
// serializer of the record's described type: conversion is a copy.
template <class T>
class TNetXiMonoFichierDirect : public TNetXiMonoFichier {
 public:
  TNetXiMonoFichierDirect(core::IInterface* ANetBase, TBaseXi* ABaseXi, TXiClientServeur<T>* AXi,
                          const String& ANomTable)
      : TNetXiMonoFichier(ANetBase, ABaseXi, AXi, ANomTable) {}

  TRef<core::ISerialisateurParametre> CreerSerialisateur(const TypeInfosArticle&) override {
    return core::CreerSerialisateurParametre(&core::DescriptionDe<T>());
  }
  // A record is a copy of its image: reading it changes nothing else.
  bool SectionRelisible() const override { return true; }
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre* AConteneur, void* AXiArticle,
                                                         TypeNetCommande) override {
    if (AConteneur == FConteneurCedable)
      *static_cast<T*>(AXiArticle) = std::move(AConteneur->Valeur<T>());
    else
      *static_cast<T*>(AXiArticle) = AConteneur->Valeur<T>();
    return {};
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle_(const void* AXiArticle, core::TConteneurParametre* AConteneur,
                                                       TypeNetCommande, Cardinal) override {
    AConteneur->Valeur<T>() = *static_cast<const T*>(AXiArticle);
    return {};
  }
};

// A table is named on the wire by its persisted form's name: "" for none
// (no table, or one without a TNetXi persistence).
String NomPersistantDeTable(const TXiClientServeur_* ATable);
// The table of that name among the objects AFormatter's serialization
// context knows; nullptr for "" or a name it does not know.
TXiClientServeur_* TableDeNomPersistant(core::IFormatter* AFormatter, const String& ANom);

}  // namespace objectdb
