#pragma once
// TNetBaseClientServeurVLQ: the stored product base of the client-server
// editions, the one the web server fills from the database server's stream
// and the file manager opens from, and saves to, base files. It adds what
// the product needs around a load and a save:
//   - the acceptance of a file's reader (VerifierVersionLisible): a base
//     later than the program on its first three numbers is refused with
//     "Lecture de base ultérieure impossible" whatever the reader, then the
//     reader's own rule (AccepterLecteurVlq, ListeNetFormatterClassVelmare.h),
//     and for any other reader the product base's version rule;
//   - after every load (FaireApresChargementBase): the product base's step
//     (its error dropped: this step reports none), the corrections of a
//     base being converted (a load of a base of another version than the
//     program's, CorrectionsChargement.h), then, for a stream in the files'
//     format, the student-pillar and audience checks of an older or
//     converted base (TraiterApresChargementFichiers),
//     after a stream, the check of the assignment-service links (their
//     redistribution too when the base is being converted),
//     the external-files service asked to remove obsolete files when the
//     base is of the program's version on three numbers, then every
//     subscriber of the in-memory base's publisher removed;
//   - at the end of a load from files (TerminerChargement): the conversions
//     by version (ConversionBase.h), then the treatments by version, those
//     checks among them (CorrectionsChargement.h);
//   - before every write, the stamp: the property set's date of last
//     modification becomes the clock's now, or 0 under ebIdentifiantBaseNul,
//     and its identity card the base's card (VlqCarteIdentite.h) in UTF-8;
//   - the trace box of a read or a write (option netbase.affichageTrace):
//     the result's text under "Erreur Base de données" through the message
//     routine (the journal when no dialog is installed); while it is shown
//     the current base rank is 0, afterwards this base's rank;
//   - the main base (rank 0) only: its file name first in the registry's
//     recent bases; on creation in memory the connected teacher cleared;
//   - the single-teacher edition's delegate (VlqImplNetBaseBrisquet.h): a
//     base with one offers INetBaseBrisquet through it, declares the
//     edition's tables and parameter block, and decodes the edition's
//     deleted rows after every load; a base without one offers nothing of
//     the edition, whatever its formats. A copy of a base offering the
//     interface gets a delegate of its own; closing releases it. A file of
//     the edition's current kind is refused as this base's file
//     ("Chargement impossible !\r\nLe fichier %s est issu de Brisquet,
//     veuillez utiliser Brisquet pour le lire !"); its old kind is refused
//     below 9.0.0.0, else goes to its reader, which refuses it naming its
//     version.
// Ownership as TNetBaseVlq's. Main thread only.
#include "formats/product/NetBaseVlq.h"

namespace basefiles {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TRef;

class TNetBaseClientServeurVLQ : public formats::product::TNetBaseVlq {
 public:
  TNetBaseClientServeurVLQ(objectdb::TNetControleBaseClass AControleBaseClass,
                           TRef<objectdb::IListeNetFormatterClass> AListe, Cardinal ARangBase = 0,
                           objectdb::TSessionDeTravailClass ASessionDeTravailClass = nullptr);

  bool VerifierVersionLisible(objectdb::TypeInfosVersionFichier AEtat, const core::TypeVersion& AVersion,
                              TRef<core::IErreur>& AErreur) override;
  // "Conversion de la base de %s en %s": the version read, then AVersionApp,
  // as the application-information extension writes them.
  String StrMessageConversionBase(const core::TypeVersion& AVersionApp) override;
  // There is no screen here: answers false and journals why.
  virtual bool ChoisirFichierEnregistrerSous(const String& ARepertoire, String& ANomFichier, bool& AEcraser);
  // The base name with ".EVE", ".CGS" and ".EXC" in place of its extension.
  void AjouterFichiersObsoletes(std::vector<String>& AFichiers) override;
  // No title; the standard text of the cause; false for ResterSilencieux.
  bool DeterminerMessageChargementImpossible(objectdb::TypeCauseAbandonLecture ACause,
                                             const core::TypeVersion& AVersion, String& ATitre,
                                             String& AMessage) override;
  [[nodiscard]] TRef<core::IErreur> CreerBaseMemoire(bool AUniquementEnMemoire) override;
  [[nodiscard]] TRef<core::IErreur> LireBase(core::IFormatter* AFormatter) override;
  [[nodiscard]] TRef<core::IErreur> EcrireBase(core::IFormatter* AFormatter,
                                               objectdb::IGestionResultatVerrouillageFichier* AGestionnaire = nullptr) override;
  // The inherited opening, then the in-memory base's sets to their defaults.
  void OuvrirBase() override;

  // The trace box of a result (nothing without one or without the option).
  void AfficherBoiteTrace(const TRef<core::IResultat>& AResultat);

  // The single-teacher edition's delegate, nil for a school base. Set before
  // the base's items are declared (before a load or a creation), which it
  // takes part in.
  const TRef<formats::product::INetBaseBrisquet>& DelegueImplNetBaseBrisquet() const {
    return FDelegueImplNetBaseBrisquet;
  }
  void SetDelegueImplNetBaseBrisquet(TRef<formats::product::INetBaseBrisquet> ADelegue) {
    FDelegueImplNetBaseBrisquet = std::move(ADelegue);
  }
  // The inherited closing, then the delegate released.
  void FermerBase() override;
  // What the file manager runs once a base read from files is open: the
  // national guidance file of the program's folder merged into it.
  virtual void TraiterApresChargementBase();

 protected:
  void MemoriserBaseRecente() override;
  [[nodiscard]] TRef<core::IErreur> FaireApresChargementBase() override;
  // The corrections that bring an older base to the current data, by the
  // version read (CorrectionsChargement.h), this base made current
  // meanwhile; for a base not read from files also the report-card models'
  // (a load from files converts them with its other tables).
  virtual void CorrigerBaseSelonVersion();
  // The end of a load from files: the conversions by version
  // (ConversionBase.h), then the treatments by version; the conversion
  // state ends with the load.
  virtual void TerminerChargement(const core::TypeVersion& AVersionLue, const objectdb::TChargementBase& AChargement);
  // The base layer's last step of a load from files, the load still
  // running: TerminerChargement with the version read.
  void TraiterVersionChargee(const core::TypeVersion& AVersion) override;
  std::unique_ptr<objectdb::TNetBase> NouvelleInstance() override;
  formats::product::INetBaseBrisquet* NetBaseBrisquet() const override { return FDelegueImplNetBaseBrisquet.Get(); }
  // The inherited copy, then a delegate of its own when ASource offers
  // INetBaseBrisquet.
  void CopierProprietes(objectdb::TNetBase& ASource) override;

 private:
  TRef<formats::product::INetBaseBrisquet> FDelegueImplNetBaseBrisquet;

  // The stamp written before every save.
  void EstampillerBase();
  void SupprimerFichiersExternesObsoletes();
};

// The product's reading and writing classes of base files: the list the
// program installs (ListeNetFormatterClassVelmare.h); until one is, this
// program writes the product's base format and reads it and the
// single-teacher edition's current one (to refuse it). A
// TListeNetFormatterClassAnalysee.
TRef<objectdb::IListeNetFormatterClass> ListeNetFormatterClassVlq();
using TFabriqueListeNetFormatterClass = TRef<objectdb::IListeNetFormatterClass> (*)();
// Nil goes back to the list above. Main thread, at start-up.
void InstallerListeNetFormatterClassVlq(TFabriqueListeNetFormatterClass AFabrique);

}  // namespace basefiles
