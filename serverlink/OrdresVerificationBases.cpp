#include "serverlink/OrdresVerificationBases.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "core/FormateurBinaire.h"
#include "objectdb/NetBase.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace serverlink {

namespace {
TTraitementsVerificationBases& Traitements() {
  static TTraitementsVerificationBases t;
  return t;
}

namespace fs = std::filesystem;

TRef<core::IResultat> Erreur(const String& AMessage) {
  return TRef<core::IResultat>(static_cast<core::IResultat*>(core::CreerRef<core::TErreur>(AMessage).Get()));
}

TRef<core::IResultat> NonTraite() { return Erreur(u"Enregistrement de la base non pris en charge par ce programme"); }

// Made and written: a test file is created there and deleted at once.
bool DossierInscriptible(const fs::path& ADossier, const String& APoste) {
  std::error_code ec;
  fs::create_directories(ADossier, ec);
  if (!fs::is_directory(ADossier, ec)) return false;
  const fs::path essai = ADossier / platform::VersChemin(u"fichierTest_" + APoste + u".txt");
  const int fd = ::open(essai.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return fs::remove(essai, ec);
}

// Clears the state again however the save ends.
struct TEtatIdentifiantNul {
  explicit TEtatIdentifiantNul(objectdb::TNetBase& ABase) : Base(ABase) {
    Base.ActiverEtatBase(objectdb::TypeEtatBase::ebIdentifiantBaseNul);
  }
  ~TEtatIdentifiantNul() { Base.DesactiverEtatBase(objectdb::TypeEtatBase::ebIdentifiantBaseNul); }
  TEtatIdentifiantNul(const TEtatIdentifiantNul&) = delete;
  TEtatIdentifiantNul& operator=(const TEtatIdentifiantNul&) = delete;
  objectdb::TNetBase& Base;
};
}  // namespace

String NomFichierSauvegarde(const String& ANomBase, const String& APoste, const String& ASuffixe) {
  // The stored name may keep the Windows separator.
  String nom = ANomBase;
  const size_t separateur = nom.find_last_of(u"/\\");
  if (separateur != String::npos) nom.erase(0, separateur + 1);
  const size_t point = nom.find_last_of(u'.');
  if (point != String::npos && point > 0) nom.erase(point);
  return nom + u"_" + APoste + u"_" + ASuffixe + u".SAV";
}

std::optional<fs::path> DossierSauvegarde(const fs::path& racine, const String& ARepertoire, const String& APoste) {
  if (racine.empty()) return std::nullopt;
  if (!ARepertoire.empty()) {
    if (auto sous = platform::CheminSousRacine(racine, ARepertoire); sous && DossierInscriptible(*sous, APoste))
      return sous;
  }
  if (DossierInscriptible(racine, APoste)) return racine;
  return std::nullopt;
}

TRef<core::IResultat> EnregistrerBaseDansFichier(objectdb::TNetBase& base, const fs::path& racine,
                                                 const String& ARepertoire, const String& APoste,
                                                 const String& ASuffixe) {
  const auto dossier = DossierSauvegarde(racine, ARepertoire, APoste);
  if (!dossier) return Erreur(u"Aucun dossier de sauvegarde accessible en écriture");
  const fs::path fichier = *dossier / platform::VersChemin(NomFichierSauvegarde(base.NomBase(), APoste, ASuffixe));
  try {
    TEtatIdentifiantNul etat(base);
    std::unique_ptr<core::TBinaryFormatterWithSize, core::TLibereur> f(
        core::Creer<core::TBinaryFormatterWithSize>(core::TEncodage::Utf8, true, nullptr, false));
    core::IgnorerResultat(base.EcrireBase(f.get()), u"the warnings of a whole write are not the save's result");
    const auto& donnees = static_cast<core::TMemoryStream*>(f->Stream())->Donnees();
    std::string erreur;
    if (!platform::EcrireFichierAtomique(
            fichier, std::string_view(reinterpret_cast<const char*>(donnees.data()), donnees.size()), true, erreur))
      throw objectdb::EExceptionEcritureFichier(platform::U16(erreur));
  } catch (const std::exception& x) {
    return Erreur(platform::U16(x.what()));
  }
  return {};
}

void InstallerTraitementsVerificationBases(TTraitementsVerificationBases t) { Traitements() = std::move(t); }

String JourSauvegarde(double date) {
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(date, a, m, j);
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", a, m, j);
  return String(b, b + 10);
}

TOrdreDemanderEnregistrementBaseClientEtServeur::TOrdreDemanderEnregistrementBaseClientEtServeur(
    const String& repertoire, objectdb::TInterlocuteur* interlocuteur, bool compactage)
    : objectdb::TOrdreReseau(interlocuteur),
      FRepertoireSauvegarde(
          platform::TPath::Make(repertoire, JourSauvegarde(platform::HorlogeCourante().Maintenant()))),
      FCompactageFichier(compactage) {}

TRef<core::IResultat> TOrdreDemanderEnregistrementBaseClientEtServeur::TraiterOrdre() {
  const auto& t = Traitements().Demande;
  return t ? t(*this) : NonTraite();
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::SerialiserRequete(core::IFormatter* f,
                                                                        core::TypeClasseFormatSerialisation format) {
  objectdb::TOrdreReseau::SerialiserRequete(f, format);
  objectdb::VerifierLu(f->WriteString(FRepertoireSauvegarde));
  objectdb::VerifierLu(f->WriteBool(FCompactageFichier));
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::DeserialiserRequete(core::IFormatter* f,
                                                                          core::TypeClasseFormatSerialisation format) {
  objectdb::TOrdreReseau::DeserialiserRequete(f, format);
  FRepertoireSauvegarde.clear();
  objectdb::VerifierLu(f->ReadString(FRepertoireSauvegarde));
  objectdb::VerifierLu(f->ReadBool(FCompactageFichier));
}

TCommandeEnregistrerBaseClientEtServeur::TCommandeEnregistrerBaseClientEtServeur(
    const String& repertoire, Integer rang, objectdb::TInterlocuteur* interlocuteur, const String& suffixe)
    : objectdb::TCommandeReseau(interlocuteur), FRepertoireSauvegarde(repertoire), FSuffixe(suffixe), FRangBase(rang) {}

TRef<core::IResultat> TCommandeEnregistrerBaseClientEtServeur::TraiterOrdre() {
  const auto& t = Traitements().Commande;
  return t ? t(*this) : NonTraite();
}

void TCommandeEnregistrerBaseClientEtServeur::SerialiserRequete(core::IFormatter* f,
                                                                core::TypeClasseFormatSerialisation format) {
  objectdb::TCommandeReseau::SerialiserRequete(f, format);
  objectdb::VerifierLu(f->WriteInteger(FRangBase));
  objectdb::VerifierLu(f->WriteString(FRepertoireSauvegarde));
  objectdb::VerifierLu(f->WriteString(FSuffixe));
}

void TCommandeEnregistrerBaseClientEtServeur::DeserialiserRequete(core::IFormatter* f,
                                                                  core::TypeClasseFormatSerialisation format) {
  objectdb::TCommandeReseau::DeserialiserRequete(f, format);
  FRepertoireSauvegarde.clear();
  FSuffixe.clear();
  objectdb::VerifierLu(f->ReadInteger(FRangBase));
  objectdb::VerifierLu(f->ReadString(FRepertoireSauvegarde));
  objectdb::VerifierLu(f->ReadString(FSuffixe));
}

}  // namespace serverlink
