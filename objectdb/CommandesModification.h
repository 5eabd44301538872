#pragma once
// Modification commands: one change of the base, sent to peers, appended to
// base files and applied to another copy. A record command ("MA") carries
// the operation and the record's stored image; a parameter command ("MP")
// the set's name, the setter's identifier and its arguments.
//
// Request layout (what the database server sends):
//   Bool FReponseAttendue (the order's request fields; no parameter),
//   String the data item's name (resolved through the formatter's
//   IContexteSerialisation), then
//   record:    Int32 operation (0 C, 1 M, 2 S), then a stream block (Int32 N,
//              N bytes) holding the image written in the same format by a
//              binary formatter of the outer encoding: in request mode Bool
//              temporary flag, Cardinal ident, Int32 stored size (ignored on
//              reading), stored record; in command-file form without the flag;
//   parameter: String set name, Int32 setter identifier, Int32 count, then
//              per parameter in dictionary order String name and the
//              parameter's value alone (elements form).
// Base-file layout: the same without the Bool. Older file layouts are read
// only: "plus format" = String, Bool (ignored), name, inline body;
// "before serialized record" = Bool (ignored), name, inline body.
//
// A received record command looks undecoded until its ident or image is
// first asked for (a reader's order decodes its block as it reads it, in
// place). The data item is referenced, not owned: a command must not outlive
// its base. A name the context answers with no item (or a formatter without
// a context) leaves the command without item: executing it gives an error and
// applies nothing. The base's and the plain context raise "Elément introuvable"
// for a name they do not know, which stops the reading there.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Flux.h"
#include "core/FormateurBinaire.h"
#include "core/ProprietesPubliees.h"
#include "core/SerialiseurParametres.h"
#include "objectdb/OrdresReseau.h"

namespace objectdb {

class TCustomNetDonnee;
class TNetXi;
class TCommandeModificationArticle;

enum class TypeNetCommande : uint8_t { C = 0, M = 1, S = 2 };

// Links between a command class's entry and its alias entry.
struct IAvecAliasCommande : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{F820CAB7-61CB-4359-88EE-9530DA93E395}");
  virtual TRef<core::IMetaInfo> GetMetaInfo() = 0;
};
struct IAliasCommande : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}");
  virtual TRef<core::IMetaInfo> GetMetaInfo() = 0;
};
// The alias of a class entry ("MA", "MP"), or null; the class of an alias, or null.
TRef<core::IMetaInfo> AliasDeClasse(core::IMetaInfo* AMetaInfoClasse);
TRef<core::IMetaInfo> ClasseDAlias(core::IMetaInfo* AMetaInfoAlias);

class TCommandeModification : public TNotificationReseau,
                              public virtual ICommandeModificationBase,
                              public virtual core::ISerialisableFichierCommandes,
                              public virtual core::ILectureFichierCommandesPlusFormat,
                              public virtual core::ILectureAvantArticleNetXiSerialise {
  QUORVEL_CLASSE(TCommandeModification, TNotificationReseau)

 public:
  explicit TCommandeModification(TCustomNetDonnee* ANetDonnee = nullptr);

  TCustomNetDonnee* NetDonnee() const { return FNetDonnee; }
  // The name read or written (kept when the receiving base does not know it).
  const String& NomDonnee() const { return FNomDonnee; }

  [[nodiscard]] TRef<core::IResultat> TraiterOrdre() override;
  bool Reinitialiser() override;
  void SerialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandes(core::IFormatter* AFormatter,
                                    core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserPlusFormat(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserAvantArticleNetXiSerialise(core::IFormatter* AFormatter,
                                              core::TypeClasseFormatSerialisation AFormat) override;
  virtual TRef<core::IMetaInfo> GetMetaInfoAlias() = 0;
  // The command as a record command, null otherwise.
  virtual TCommandeModificationArticle* CommeArticle() { return nullptr; }

  // Declares a command class with its alias link (once per class).
  static TRef<core::IMetaInfoClasse> DeclarerMetaInfoClasseCommande(core::TClasse AClasse,
                                                                    TRef<core::IMetaInfo> AAlias);
  // The record and parameter-set commands with their aliases ("MA", "MP"),
  // and the record image they carry. Done at start-up; again by whoever
  // empties the class registry (a reset of the process context does), since
  // nothing declares an alias on demand. Declaring twice changes nothing.
  static void DeclarerClassesCommandes();

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  // The body after the name; AEnLigne: the older layouts' inline record.
  virtual void EcrireCorps(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) = 0;
  virtual void LireCorps(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat,
                         bool AEnLigne) = 0;
  void EcrireNom(core::IFormatter* AFormatter);
  void LireNom(core::IFormatter* AFormatter);

  TCustomNetDonnee* FNetDonnee = nullptr;
  String FNomDonnee;
};

// One record in its stored form: Cardinal ident, Int32 stored size, stored
// record (in full form preceded by the temporary flag). The image container
// is made and released by the table.
class TArticleNetXiSerialise : public core::TObjetSerialisable, public virtual core::ISerialisableFichierCommandes {
  QUORVEL_CLASSE(TArticleNetXiSerialise, core::TObjetSerialisable)

 public:
  TArticleNetXiSerialise() : TArticleNetXiSerialise(nullptr) {}
  explicit TArticleNetXiSerialise(TNetXi* ANetXi);
  // The image of record ANumeroArticle (ident 0 and an empty image for 0).
  TArticleNetXiSerialise(TNetXi* ANetXi, Cardinal ANumeroArticle);
  ~TArticleNetXiSerialise() override;
  // Gives the image back to its table and takes an empty one of ANetXi
  // (none for null), ident 0: as made anew for ANetXi.
  void Rattacher(TNetXi* ANetXi);
  // The image of an in-memory record given by content.
  static std::unique_ptr<TArticleNetXiSerialise, core::TLibereur> CreerEtSerialiserContenu(TNetXi* ANetXi,
                                                                                          const void* AContenu);

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandes(core::IFormatter* AFormatter,
                                    core::TypeClasseFormatSerialisation AFormat) override;

  TNetXi* FNetXi = nullptr;
  core::TConteneurParametre* FConteneurNetArticle = nullptr;
  Cardinal FIdent = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void EcrireContenu(core::IFormatter* AFormatter);
  void LireContenu(core::IFormatter* AFormatter);
};

class TCommandeModificationArticle : public TCommandeModification {
  QUORVEL_CLASSE(TCommandeModificationArticle, TCommandeModification)

 public:
  TCommandeModificationArticle() = default;
  // The image of record ANumeroArticle of the table (build a deletion while
  // the record still exists).
  TCommandeModificationArticle(TNetXi* ANetXi, TypeNetCommande ACommande, Cardinal ANumeroArticle);
  ~TCommandeModificationArticle() override;

  TypeNetCommande Commande() const { return FCommande; }
  void SetCommande(TypeNetCommande AValeur) { FCommande = AValeur; }
  // Reading either decodes the pending block first.
  Cardinal Ident();
  void SetIdent(Cardinal AValeur);
  core::TConteneurParametre* ConteneurNetArticle();
  bool DecodageEnAttente() const { return FDecodageEnAttente; }

  TRef<core::IMetaInfo> GetMetaInfoAlias() override;
  static TRef<core::IMetaInfo> Alias();
  TCommandeModificationArticle* CommeArticle() override { return this; }
  // Keeps the block's formatter and the image object, detached from any table.
  bool Reinitialiser() override;
  void DeserialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 protected:
  void EcrireCorps(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void LireCorps(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat, bool AEnLigne) override;

 private:
  TNetXi* NetXi() const;
  TArticleNetXiSerialise& Article();
  void Decoder();
  // An image object for ANetXi, the kept one when there is one.
  std::unique_ptr<TArticleNetXiSerialise, core::TLibereur> PrendreArticle(TNetXi* ANetXi);
  void LibererArticle();
  bool DeserialiserRequeteEnPlace(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat);
  void ResoudreNomRecu(core::IFormatter* AFormatter, std::string_view AOctets);
  void GarderBlocRecu(TypeNetCommande ACommande, core::TypeClasseFormatSerialisation AFormat);

  TypeNetCommande FCommande = TypeNetCommande::C;
  std::unique_ptr<TArticleNetXiSerialise, core::TLibereur> FArticleNetXiSerialise;
  // Kept across reinitialisations: a received command copies its block into
  // the same buffer and decodes it into the same image object each time.
  std::unique_ptr<TArticleNetXiSerialise, core::TLibereur> FArticleLibre;
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> FFormateurNetXiSerialise;
  core::TypeClasseFormatSerialisation FFormatNetXiSerialise = nullptr;
  bool FDecodageEnAttente = false;
  // The last received name resolved, kept across reinitialisations; its item
  // is only an answer to compare with, never used unless ResoudreNomRecu
  // finds the same context unchanged.
  struct TNomResolu {
    const core::IInterface* FContexte = nullptr;
    uint64_t FGeneration = 0;
    std::string FOctets;
    String FNom;
    TCustomNetDonnee* FDonnee = nullptr;  // null: nothing kept
  } FNomResolu;
};

class TCommandeModificationParametreBase : public TCommandeModification {
  QUORVEL_CLASSE(TCommandeModificationParametreBase, TCommandeModification)

 public:
  TCommandeModificationParametreBase() = default;
  // The dictionary takes the parameters over, each under its own name.
  TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee, const String& ANomParametresBase,
                                     Integer AIdentifiantMethode, core::TCustomParametres AParametres);

  bool Reinitialiser() override;

  const String& NomParametresBase() const { return FNomParametresBase; }
  Integer IdentifiantMethode() const { return FIdentifiantMethode; }
  core::TDictionnaireParametres& Parametres() { return *FParametres; }

  TRef<core::IMetaInfo> GetMetaInfoAlias() override;
  static TRef<core::IMetaInfo> Alias();

 protected:
  void EcrireCorps(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void LireCorps(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat, bool AEnLigne) override;

 private:
  void AjouterParametre(core::TPossede<core::TCustomParametre> AParametre);

  String FNomParametresBase;
  Integer FIdentifiantMethode = 0;
  std::unique_ptr<core::TDictionnaireParametres, core::TLibereur> FParametres{
      core::Creer<core::TDictionnaireParametres>(true)};
};

}  // namespace objectdb
