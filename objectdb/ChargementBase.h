#pragma once
// One load of a base, built by its caller and handed to TNetBase::Charger:
// where it reads from (the base's files, or a stream of one block per file),
// what the reading found (the control file's format, the version read, the
// product that wrote it), the progress it shows and the messages it gathers.
// The base and its files read it while the load runs, in place of states of
// the base; whatever a load of an older stored layout has to convert is told
// here too.
//
// A plain value: it owns none of what it points to (the stream, the lock
// receiver, the progress), which outlive the load.
#include <vector>

#include "core/Resultat.h"
#include "core/TypeVersion.h"
#include "objectdb/NetFichier.h"

namespace objectdb {

struct IProgressionBase;
struct IGestionResultatVerrouillageFichier;

enum class TypeSourceChargement : uint8_t {
  scFichiers,            // the base's files on disk
  scStream,              // a database server's stream: initial rows only looked up
  scStreamFormatFichier  // a stream of the files as they are on disk
};

class TChargementBase {
 public:
  // From the files named by their control file; no strategy: the base's own
  // (TNetBase::GetStrategiesOuvertureParDefaut).
  static TChargementBase DepuisFichiers(const String& ANomFichierControle,
                                        std::vector<TypeModeOuvertureFichier> AStrategies = {},
                                        IGestionResultatVerrouillageFichier* AGestionnaire = nullptr);
  // From a stream of one block per file (TNetBase::SerialiserBase).
  static TChargementBase DepuisStream(core::IFormatter& AFormatter, bool AAuFormatFichier = false);

  // ---- the source ----
  TypeSourceChargement Source() const { return FSource; }
  bool LitUnStream() const { return FSource != TypeSourceChargement::scFichiers; }
  // The stream's blocks are files as on disk: names are translated as in a
  // file, and the base's hooks run as for a file.
  bool StreamAuFormatFichier() const { return FSource == TypeSourceChargement::scStreamFormatFichier; }
  // The server's stream carries the initial rows: the tables only look for them.
  bool ArticlesInitiauxCherchesSeulement() const { return FSource == TypeSourceChargement::scStream; }
  const String& NomFichierControle() const { return FNomFichierControle; }
  const std::vector<TypeModeOuvertureFichier>& Strategies() const { return FStrategies; }
  IGestionResultatVerrouillageFichier* GestionnaireVerrouillage() const { return FGestionnaire; }
  // Null for a load from the files.
  core::IFormatter* Stream() const { return FStream; }

  // ---- what the reading found ----
  // The control file's reading class (null until known).
  TNetFormatterClass Format() const { return FFormat; }
  TypeProduitQuorvel ProduitLu() const { return FProduitLu; }
  const core::TypeVersion& VersionLue() const { return FVersionLue; }
  // The control file's analysis, before the files are opened.
  void InfosLues(const TInfosVersionFichier& AInfos);
  // The control file's class as its block is read: its product wrote the base.
  void FormatLu(TNetFormatterClass AFormat);
  void VersionLueDansEntete(const core::TypeVersion& AVersion) { FVersionLue = AVersion; }

  // ---- conversion ----
  // The load converts the base to the program's layout: the load
  // corrections kept for a conversion run.
  bool EnConversion() const { return FConversion; }
  TChargementBase& Convertir() {
    FConversion = true;
    return *this;
  }

  // ---- progress (not owned; nil: none) ----
  IProgressionBase* Progression() const { return FProgression; }
  TChargementBase& AvecProgression(IProgressionBase* AProgression) {
    FProgression = AProgression;
    return *this;
  }

  // ---- messages ----
  // The warnings of the load (items read with errors, items the files hold
  // that the base no longer knows), nullptr when there are none.
  const TRef<core::IErreur>& Messages() const { return FMessages; }
  void AjouterMessages(const TRef<core::IErreur>& AMessages);
  // Each message without details of its own, as a warning of the events
  // journal titled ATitre.
  void JournaliserMessages(core::StringView ATitre) const;

 private:
  explicit TChargementBase(TypeSourceChargement ASource) : FSource(ASource) {}

  TypeSourceChargement FSource;
  String FNomFichierControle;
  std::vector<TypeModeOuvertureFichier> FStrategies;
  IGestionResultatVerrouillageFichier* FGestionnaire = nullptr;
  core::IFormatter* FStream = nullptr;
  TNetFormatterClass FFormat = nullptr;
  TypeProduitQuorvel FProduitLu = TypeProduitQuorvel::Tzq_NONASSIGNE;
  core::TypeVersion FVersionLue{};
  bool FConversion = false;
  IProgressionBase* FProgression = nullptr;
  TRef<core::IErreur> FMessages;
};

}  // namespace objectdb
