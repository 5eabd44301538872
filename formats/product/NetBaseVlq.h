#pragma once
// TNetBaseVlq: the stored product base, the shared stored base extended
// with the product's items. It is attached to the in-memory product base
// (AttacherBaseXi; any other class of base raises std::bad_cast).
//
// Items, in this order:
//   "PARAMBASE" (TNetDonneeParametresBaseVLQ, created at 11.0.0.0), then
//   "DISPOSITIONVLQ", the layout revision the base is written in
//   (DispositionVlq.h): one string, the digest of that revision's document,
//   preceded from revision 2 on by the revision's number and ":". A base of
//   an earlier revision has its tables converted as they are read
//   (NetTableVlq.h), from a file as from a received stream; one of a later
//   revision, of an unknown digest, or with none, is refused, for its tables
//   would be misread;
//   the shared registration (TNetBaseQdr);
//   the sent SMS and the sent letters (DeclarerMessagesEnvoyes; no
//   initial-article manager);
//   the product's parameter blocks (DeclarerBlocsParametresVlq);
//   the 130 product tables of RegistreTablesVlq() in their order, in the
//   base file, created at 12.0.0.0;
//   the five competence framework managers (ImportCompetences.h).
//
// Versions: the base is written as the program's version (12.0.0.17). A
// base whose version differs from it on its first three numbers is refused
// as of incompatible versions, from a file (VerifierVersionLisible) as from
// a received stream (LireBaseRecue): within a version, the product
// layout's older forms are its revisions.
//
// Suffixes: a table registered with its own suffix keeps it in a base of
// this product before 11.0.0 that is not a single-teacher-edition base;
// otherwise it goes to the single file.
//
// Single-teacher edition: a base is one when NetBaseBrisquet() answers an
// implementation of INetBaseBrisquet. Here that is the base itself when its
// writing format has signature 2886; a derived base may hand out a delegate
// instead. Such a base offers INetBaseBrisquet (this product's interface,
// by the implementation) and the shared layer's marker of the same meaning,
// by which the shared stored formats choose their edition layouts; it
// declares the edition's parameter block through the implementation.
#include <array>

#include "core/ProprietesPubliees.h"
#include "formats/product/NetRegistreVlq.h"
#include "formats/shared/NetBaseQdr.h"
#include "formats/shared/NetParametresQdr.h"
#include "formats/shared/NetXiQdr_Professeur.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace formats::product {

class TNetParametresBrisquet;

struct INetBaseBrisquet : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{823756EF-A841-4645-BB20-73FEA1C9DA33}");
  // Adds the edition's stored parameter block (the deleted rows, the origin
  // base's ident counters, the teacher's flag, the last generation) to the
  // base's "PARAMBASE"; once per declaration of the base's items.
  virtual void DeclarerNetParametresBrisquet() = 0;
  // That block; nil before the declaration.
  virtual TNetParametresBrisquet* GetNetParametresBrisquet() = 0;
};

// "PARAMBASE" of the product; reads and writes nothing itself.
class TNetDonneeParametresBaseVLQ : public formats::shared::TNetDonneeParametresBaseMarvix {
  QUORVEL_CLASSE(TNetDonneeParametresBaseVLQ, formats::shared::TNetDonneeParametresBaseMarvix)

 public:
  using formats::shared::TNetDonneeParametresBaseMarvix::TNetDonneeParametresBaseMarvix;
};

inline constexpr char16_t kNomDonneeDispositionVlq[] = u"DISPOSITIONVLQ";

class TNetBaseVlq;
class TRevisionsDispositionVlq;

// The layout revision item.
class TNetDonneeDispositionVlq : public objectdb::TCustomNetDonnee {
  QUORVEL_CLASSE(TNetDonneeDispositionVlq, objectdb::TCustomNetDonnee)

 public:
  TNetDonneeDispositionVlq(core::IInterface* ANetBase, TNetBaseVlq* ABase);
  void LireEntete(core::IFormatter*, TRef<core::IErreur>&) override {}
  // Raises objectdb::EExceptionLectureFichier for a later revision or an
  // unknown digest; an earlier revision prepares its tables' conversion.
  void LireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
  void EcrireEntete(core::IFormatter*, TRef<core::IErreur>&) override {}
  void EcrireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
  bool Lue() const { return FRevisionLue != 0; }
  // The revision of the base read, 0 before.
  Integer RevisionLue() const { return FRevisionLue; }
  void Oublier() { FRevisionLue = 0; }

 private:
  TNetBaseVlq* FBase;
  Integer FRevisionLue = 0;
};

// What the item holds for the latest revision of ARevisions, whose document
// has the digest AEmpreinte.
String MarqueRevisionVlq(const TRevisionsDispositionVlq& ARevisions, const String& AEmpreinte);

// The version the program writes and reads: 12.0.0.17.
core::TypeVersion VersionBaseVlq();
// The same on the first three numbers.
bool VersionCompatibleVlq(const core::TypeVersion& AVersion);
// "Versions incompatibles : base %s, programme %s".
String MessageVersionsIncompatibles(const core::TypeVersion& AVersion);

// The product positions that register nothing yet (none now).
std::vector<String> PositionsEnAttenteVlq();

class TPersonnesMessagesApresLecture;

class TNetBaseVlq : public formats::shared::TNetBaseQdr,
                    public virtual INetBaseBrisquet,
                    public virtual formats::shared::INetBaseBrisquet {
 public:
  TNetBaseVlq(objectdb::TNetControleBaseClass AControleBaseClass, TRef<objectdb::IListeNetFormatterClass> AListe,
              Cardinal ARangBase = 0, objectdb::TSessionDeTravailClass ASessionDeTravailClass = nullptr);
  ~TNetBaseVlq() override;

  // Attaches the in-memory product base (nil detaches).
  void AttacherBaseXi(model::queries::TBaseXiVlq* ABaseXi);
  void SetBaseXi(objectdb::TBaseXi* ABaseXi) override;
  model::queries::TBaseXiVlq* BaseXiVlq() const { return FBaseXiVlq; }

  // A single-teacher-edition base (NetBaseBrisquet() answers one).
  bool EstBaseBrisquet() const { return NetBaseBrisquet() != nullptr; }
  // The implementation of the base's own edition block (signature 2886).
  void DeclarerNetParametresBrisquet() override;
  TNetParametresBrisquet* GetNetParametresBrisquet() override { return FNetParametresBrisquet; }
  String GetSuffixeNetXi(const String& ASuffixe) override;
  // Refuses, with the incompatible-versions error, a file of another
  // version than the program's on three numbers.
  bool VerifierVersionLisible(objectdb::TypeInfosVersionFichier AEtat, const core::TypeVersion& AVersion,
                              TRef<core::IErreur>& AErreur) override;

  TNetDonneeParametresBaseVLQ* NetDonneeParametresBaseVLQ() const { return FNetDonneeParametresBaseVLQ; }
  // The layout revisions this base reads and writes: the product's
  // (RevisionsDispositionVlq) unless others are given (kept by the caller),
  // with AEmpreinteCourante the digest of their latest revision's document.
  const TRevisionsDispositionVlq& RevisionsDisposition() const;
  const String& EmpreinteCourante() const;
  void SetRevisionsDisposition(const TRevisionsDispositionVlq* ARevisions, const String& AEmpreinteCourante);
  // The revision of the base last read (0 before a read).
  Integer RevisionLue() const { return FRevisionLue; }
  // The tables read from now on are stored in ARevision (the latest: the
  // current records); raises objectdb::EExceptionLectureFichier when a
  // parameter block's record changed since, blocks being read unconverted.
  void LireRevision(Integer ARevision);
  // Raises objectdb::EExceptionLectureFichier when, in a load, the product
  // table ANomTable comes before the layout digest: its rows would be taken
  // for the current records whatever revision the base is in.
  void VerifierDispositionAvantTable(const String& ANomTable) const;
  void FermerBase() override;
  // The product table at a position (1 to 130), nil when none.
  objectdb::TNetXi* NetXiVlq(Integer APosition) const;
  // The sent messages' people of tables read after them, resolved once the
  // whole base is read; nil before the tables are declared.
  TPersonnesMessagesApresLecture* PersonnesMessagesApresLecture() const;

 protected:
  void DeclarerNetDonneeParametresBase() override;
  void DeclarerNetDonnees() override;
  // The product's parameter blocks (NetParametresVlq.h), added to
  // "PARAMBASE" after the shared ones, then the edition's block when the
  // base is a single-teacher-edition one.
  virtual void DeclarerBlocsParametresVlq();
  // The edition's implementation: this base when its writing format has
  // signature 2886, else nil. Not owned by the caller.
  virtual formats::product::INetBaseBrisquet* NetBaseBrisquet() const;
  // After the load: a base read without the layout digest is refused.
  [[nodiscard]] TRef<core::IErreur> FaireApresChargementBase() override;
  std::unique_ptr<objectdb::TNetBase> NouvelleInstance() override;
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  model::queries::TBaseXiVlq* FBaseXiVlq = nullptr;
  TNetDonneeParametresBaseVLQ* FNetDonneeParametresBaseVLQ = nullptr;
  TNetParametresBrisquet* FNetParametresBrisquet = nullptr;  // owned by "PARAMBASE"
  TNetDonneeDispositionVlq* FNetDonneeDisposition = nullptr;
  std::array<objectdb::TNetXi*, kNombreTablesVlq> FNetXiVlq{};
  const TRevisionsDispositionVlq* FRevisions = nullptr;
  String FEmpreinteCourante;
  Integer FRevisionLue = 0;
  bool FConversionEnCours = false;
  // What every load runs once the whole base is read, whatever its version
  // (the base's own dictionary is a conversion's only).
  core::TDictionnaireConvertisseurs FConvertisseursApresLecture;
};

// ---- a base received as a stream ----

enum class TypeResultatBaseRecue : uint8_t { brReussie, brVersionsIncompatibles, brEchec };
struct TResultatBaseRecue {
  TypeResultatBaseRecue Resultat = TypeResultatBaseRecue::brEchec;
  String Message;
  // The warnings of the load read (the tables the stream carries that the
  // base no longer knows among them), also written to the events journal.
  TRef<core::IErreur> Avertissements;
  bool Reussie() const { return Resultat == TypeResultatBaseRecue::brReussie; }
};

// Reads the base's name (non-empty, accepted by the base), then the whole
// base (a load from the stream, with AProgression), then checks its version.
// Any exception fails it; a failure leaves the base closed, nothing of the
// stream loaded.
TResultatBaseRecue LireBaseRecue(TNetBaseVlq& ABase, core::IFormatter& AFormatter,
                                 objectdb::IProgressionBase* AProgression = nullptr);

}  // namespace formats::product
