#pragma once
// The base file: its byte layout, the file object over a disk file or a
// memory stream (TFichierReseau), and TNetFichier, one file of a base with
// its data items.
//
// Layout of a base file (binary formatter, little-endian, strings as an
// Int32 byte count then UTF-8 bytes):
//   0    Word      Signature (the concrete format: 0x0B50 school base in one
//                  file, 0x0B46 single-teacher base, 0x0155 users base)
//   2    Byte      VersionFichier = 1
//   3    Byte      SousVersionFichier = 0
//   4    256       NomApplication: length byte, then up to 255 ANSI bytes
//                  (zero-filled past the length)
//   260  Cardinal  NoVersion, 264 NoSousVersion, 268 NoRelease,
//                  272 NoSousRelease (the version of the writer)
//   276  Integer   NombreNetDonnees: the DATA records that follow
//   280  [string "PARAM", Integer size N, N bytes]  base parameters, only in
//                  a file holding them (the control file)
//        then per data item: string "DATA", string name, string class name,
//                  Integer size N, N bytes (the item, complete format)
//        then per appended command, oldest first: string "CMD", Integer size
//                  N, N bytes (the command, command-file format)
// Every size counts the bytes that follow it up to the end of its record;
// there is no trailer. Commands are only appended; a whole write drops them.
//
// Writing a whole file goes through memory and replaces the disk file
// crash-safely (temporary file beside it, fsync, rename): after a crash the
// file is the old one or the new one. The open file is then reopened in its
// mode. Appending commands writes one copy at the end of the open file.
//
// An append cut short (a crash inside that write) leaves the file ending
// inside a CMD record. Such a file is read up to its last whole command: the
// cut tail is kept in a new file beside it ("<file>.queue-coupee", then
// ".queue-coupee.1"...), cut from the file when it is open for writing, and
// the loss is journalled. A record damaged before the end is still refused,
// with the offset where it starts.
#include <cstring>
#include <memory>
#include <vector>

#include "core/FormateurBinaire.h"
#include "core/Resultat.h"
#include "core/TypeVersion.h"
#include "objectdb/NetFormatter.h"
#include "objectdb/CommandesModification.h"
#include "objectdb/NetXi.h"
#include "objectdb/OrdresReseau.h"
#include "platform/FichierVerrouille.h"

namespace objectdb {

class TCompresseurZip;
class TNetFichier;

enum class TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun,                     // read; others may read, not write
  GOF_LectureSeule,              // read; others may read and write
  GOF_LectureEcriture,           // read and write; others may read, not write
  GOF_LectureEcritureExclusive,  // read and write; nobody else
  GOF_LectureSeuleExclusive      // read; others may read, not write
};

// What a base file and its formatters need of their base while they read or
// write, built by the base that owns the files: how the files are open,
// which version was read and which is written, the lookup of the items by
// name (through the reader's translation while a file is read) and where the
// commands read go. A file knows its base only through it, so that a load
// from the files and one from a stream take the same path.
class TContexteFichierBase {
 public:
  virtual ~TContexteFichierBase() = default;
  virtual TypeModeOuvertureFichier ModeOuverture() const = 0;
  virtual core::TypeVersion VersionLue() const = 0;
  virtual core::TypeVersion VersionEcriture() const = 0;
  // A file header read gives the base's version (a base loaded from a stream
  // is opened for it).
  virtual void VersionLueDansEntete(const core::TypeVersion& AVersion) = 0;
  // The control file's block of a stream is read by that class: its product
  // wrote the base.
  virtual void FormatLu(TNetFormatterClass AFormat) = 0;
  virtual bool EstFichierControle(const TNetFichier* AFichier) const = 0;
  // The load running (its source), null outside one.
  virtual const TChargementBase* Chargement() const = 0;
  virtual core::IInterface* ContexteSerialisation() = 0;
  // Items by name; while a translator is set, names read are translated first.
  virtual TCustomNetDonnee* NetDonneeDuNom(const String& ANom) = 0;
  virtual void SetTraduction(INetTranslateurNomNetDonnee* ATranslateur) = 0;
  // Hands over a command read at the end of a file.
  virtual void CommandeLue(TCommandeModification* ACommande) = 0;
  virtual void FichierDetruit(TNetFichier* AFichier) = 0;
};

// Offsets 0..275, written and read as raw bytes in this layout.
#pragma pack(push, 1)
struct TypeEnteteNetFichier {
  Word Signature;
  core::Byte VersionFichier;
  core::Byte SousVersionFichier;
  core::Byte NomApplication[256];
  core::Cardinal NoVersion;
  core::Cardinal NoSousVersion;
  core::Cardinal NoRelease;
  core::Cardinal NoSousRelease;

  core::TypeVersion VersionBase() const;
  void SetVersionBase(const core::TypeVersion& AVersion);
};
struct TypeEnteteNetBase {
  Integer NombreNetDonnees;
};
#pragma pack(pop)
static_assert(sizeof(TypeEnteteNetFichier) == 276);
static_assert(sizeof(TypeEnteteNetBase) == 4);

// A core stream over a shared-locked disk file.
class TFluxFichierVerrouille : public core::TStream {
 public:
  explicit TFluxFichierVerrouille(std::unique_ptr<platform::TFichierVerrouille> AFichier)
      : FFichier(std::move(AFichier)) {}
  int64_t Read(void* ABuffer, int64_t ACompte) override { return FFichier->Lire(ABuffer, ACompte); }
  int64_t Write(const void* ABuffer, int64_t ACompte) override { return FFichier->Ecrire(ABuffer, ACompte); }
  int64_t Seek(int64_t AOffset, core::TOrigineFlux AOrigine) override;
  int64_t GetSize() const override { return FFichier->Taille(); }
  void SetSize(int64_t ATaille) override;
  platform::TFichierVerrouille& Fichier() { return *FFichier; }

 private:
  std::unique_ptr<platform::TFichierVerrouille> FFichier;
};

// A stream (a disk file or a memory stream) with the binary formatter put
// on it; the file object owns both.
class TFichierReseau {
 public:
  // Over a stream, owned when AOwnedStream.
  TFichierReseau(core::TStream* AStream, bool AOwnedStream);
  // Over a disk file opened in the mode's access and sharing. A missing
  // file raises EFCreateError unless ACreerSiInexistant (it is then created
  // empty); AEcraserFichier empties it once opened (an open refused leaves
  // it intact). AAttendreOuverture retries a refused open for a while
  // (bounded: DelaiAttenteOuvertureMs).
  TFichierReseau(const String& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreerSiInexistant,
                 bool AEcraserFichier, bool AAttendreOuverture);
  // Opens the named disk file as above, then copies the whole content of
  // ASource's stream into it when that stream is not empty (ASource's
  // position is left as it was).
  TFichierReseau(TFichierReseau& ASource, const String& ANomFichier, TypeModeOuvertureFichier AMode,
                 bool ACreerSiInexistant, bool AEcraserFichier, bool AAttendreOuverture);
  ~TFichierReseau();

  core::TBinaryFormatter* Formatter() { return FDelegueFormatter.get(); }
  core::TStream* Stream() { return FDelegueFormatter->Stream(); }
  // The disk file, nil over a memory stream.
  TFluxFichierVerrouille* FluxDisque() { return FFluxDisque; }
  bool IsValidHandleFichier() const;

  static constexpr int kDelaiAttenteOuvertureParDefautMs = 2000;
  static int DelaiAttenteOuvertureMs;  // in the process context

 private:
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> FDelegueFormatter;
  TFluxFichierVerrouille* FFluxDisque = nullptr;
};

// A received buffer that a load reads in place and gives back page by page
// as it passes: its owner hands it over for the load and does not read it
// afterwards (the pages given back read as zeros). Only whole pages inside
// the buffer are given back.
class TTamponLuEnPlace : public core::TVueMemoire {
 public:
  TTamponLuEnPlace(uint8_t* ADonnees, int64_t ATaille)
      : core::TVueMemoire(ADonnees, ATaille), FDonnees(ADonnees), FTaille(ATaille) {}
  // The bytes before AFin will not be read again.
  void Abandonner(int64_t AFin);
  int64_t Abandonnes() const { return FAbandonnes; }  // bytes given back so far

 private:
  uint8_t* FDonnees;
  int64_t FTaille;
  int64_t FAbandonnes = 0;
  uintptr_t FFinRendue = 0;  // the address up to which pages were given back
};

// A missing file that may not be created.
class EFCreateError : public std::runtime_error {
 public:
  explicit EFCreateError(const std::string& AMessage) : std::runtime_error(AMessage) {}
};

// One base file: its data items (not owned), name and suffix, open disk
// file; reads, whole writes and command appends. Owned by its base.
class TNetFichier {
 public:
  // AContexte: its base's, not owned; the base sets it when it adopts a
  // file made without one.
  explicit TNetFichier(TContexteFichierBase* AContexte, const String& ASuffixe);
  virtual ~TNetFichier();
  TNetFichier(const TNetFichier&) = delete;
  TNetFichier& operator=(const TNetFichier&) = delete;

  TContexteFichierBase* Contexte() const { return FContexte; }
  void SetContexte(TContexteFichierBase* AContexte) { FContexte = AContexte; }
  const String& GetSuffixe() const { return FSuffixe; }
  void SetSuffixe(const String& ASuffixe);
  const String& GetNomFichier() const { return FNomFichier; }
  // An empty name changes nothing; the name's extension becomes the suffix
  // when AAffecterSuffixe, else it is replaced by the suffix.
  [[nodiscard]] TRef<core::IErreur> SetNomFichier(const String& ANomFichier, bool AAffecterSuffixe);
  void SetListeNetFormatterClass(const TRef<IListeNetFormatterClass>& AListe) { FListeNetFormatterClass = AListe; }
  const TRef<IListeNetFormatterClass>& GetListeNetFormatterClass() const { return FListeNetFormatterClass; }
  void SetVersionCreation(core::Cardinal AVersion, core::Cardinal ASousVersion, core::Cardinal ARelease,
                          core::Cardinal ASousRelease);
  const core::TypeVersion& GetVersionCreation() const { return FVersionCreation; }

  void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee);
  void EnleverNetDonnee(TCustomNetDonnee* ANetDonnee);
  Integer GetNombreDonnees() const { return static_cast<Integer>(FNetDonnees.size()); }
  TCustomNetDonnee* GetNetDonnee(Integer AIndice) const;

  bool LeFichierExiste() const;
  bool SupprimerFichier();
  [[nodiscard]] TRef<core::IErreur> CreerFichier(TypeModeOuvertureFichier AMode);
  [[nodiscard]] TRef<core::IErreur> OuvrirFichier(TypeModeOuvertureFichier AMode, bool AAttendreOuverture);
  void FermerFichier();
  bool EstOuvert() const { return FFichier != nullptr; }
  TFichierReseau* GetFichier() { return FFichier.get(); }
  // Takes ASource's open file object and mode (ASource is left closed);
  // both files must carry the same name.
  void ReprendreFichier(TNetFichier& ASource);
  // The formatter of the open file object (the memory one during a read or
  // a write), nil when closed.
  core::IFormatter* FormatterFichier() { return FFichier ? FFichier->Formatter() : nullptr; }
  // Flushes appended commands to disk; a failure raises
  // EExceptionEcritureFichierPhysique.
  void Flush();
  bool GetNecessiteFlush() const { return FNecessiteFlush; }
  int64_t GetTailleFichier();
  // The size the next write is expected to reach, when the file on disk
  // cannot tell (a copy's new file): the content is then built in one
  // allocation.
  void SetTailleAttendue(int64_t ATaille) { FTailleAttendue = ATaille; }
  bool IsValidHandleFichier() const { return FFichier && FFichier->IsValidHandleFichier(); }
  void VerifierValiditeFichierOuvert(bool ATentativeCorrection);

  // Whether the file is read in the base's current version.
  bool EstALire();
  // From the formatter's next stream block (AFormatter given) or from the
  // open disk file; names of the items read are added to AListeDonneesLues.
  [[nodiscard]] TRef<core::IErreur> Lire(core::IFormatter* AFormatter, std::vector<String>& AListeDonneesLues);
  // The whole file, into the formatter as one stream block or onto disk
  // (crash-safe replacement).
  [[nodiscard]] TRef<core::IErreur> Ecrire(core::IFormatter* AFormatter, bool ATentativeCorrection);
  // Appends the commands, in order, in one write at the end of the open
  // file; failures raise EExceptionEcritureFichier (or a subclass).
  [[nodiscard]] TRef<core::IErreur> EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes);
  // Rewrites the header and the parameter block of the open file; the
  // appended commands stay when the block keeps its size, otherwise the
  // whole file is written again. Crash-safe like a whole write.
  [[nodiscard]] TRef<core::IErreur> EcrireParametresBases();
  // The whole disk content as one stream block.
  void SerialiserFichier(core::IFormatter* AFormatter);
  [[nodiscard]] TRef<core::IErreur> CopierFichier(const String& ANomCopie, bool ACopieOS, bool AForcerSuffixe);
  // The open file's content into the zip under the file's full name; false
  // when the file does not exist or is not open.
  bool ZipperFichier(TCompresseurZip& AZipper);

  // The formatter of the list's writing class on this file, with the base's
  // context; nil when the file cannot be opened.
  PNetFormatter CreerFormatterEcriture();

  // Parameter block hooks (a parameter file overrides them).
  virtual bool PorteParametres() { return false; }
  [[nodiscard]] virtual TRef<core::IErreur> LireParametres(core::IFormatter*) { return {}; }
  [[nodiscard]] virtual TRef<core::IErreur> EcrireParametres(core::IFormatter*) { return {}; }

  TypeModeOuvertureFichier ModeOuverture() const { return FModeOuverture; }

 protected:
  virtual void AvantLecture() {}
  virtual void ApresLecture() {}
  virtual void AvantEcriture() {}
  virtual void ApresEcriture() {}

 private:
  // Puts a file object over AStream in place of the open one for the
  // duration of a read or a write; the open one comes back whatever happens.
  class TSubstitution;
  // AQueueCoupee: where a torn tail of the commands starts, -1 for none.
  // ATampon: the received buffer the content lies in, at ADebut, given back
  // as each item is read; null otherwise.
  void LireContenu(std::vector<String>& AListeDonneesLues, TRef<core::IErreur>& AErreur, int64_t& AQueueCoupee,
                   TTamponLuEnPlace* ATampon, int64_t ADebut);
  // The torn tail from ADebut: kept in a new file beside this one, then cut
  // from a disk file open for writing; the loss is journalled.
  // AContenu: the file's bytes, in memory.
  void MettreDeCoteQueueCoupee(const core::TStream& AContenu, int64_t ADebut, bool ADisque);
  // Puts AOctets on disk in place of the file and opens it again.
  void RemplacerContenu(const core::TMemoryStream& AOctets);
  // The file's new content is on disk under its name: held open again as before.
  void RouvrirApresRemplacement();
  String CheminTexte() const { return FNomFichier; }

  TContexteFichierBase* FContexte;  // not owned
  String FSuffixe;
  String FNomFichier;
  std::vector<TCustomNetDonnee*> FNetDonnees;
  TRef<IListeNetFormatterClass> FListeNetFormatterClass;
  core::TypeVersion FVersionCreation{};
  bool FNecessiteFlush = false;
  int64_t FTailleAttendue = 0;
  TypeModeOuvertureFichier FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
  std::unique_ptr<TFichierReseau> FFichier;
};

// A stream block (Int32 N, N bytes) through any binary formatter; another
// kind of formatter raises EExceptionNet.
void EcrireBlocStream(core::IFormatter* AFormatter, core::TStream& AStream);
void LireBlocStream(core::IFormatter* AFormatter, core::TStream& AStream);

// OS copy that overwrites an existing target only when AEcraser.
bool CopierFichierDisque(const String& ASource, const String& ACible, bool AEcraser);

}  // namespace objectdb
