#include "basefiles/VlqFormattersBrisquet.h"

#include <array>
#include <optional>
#include <utility>

#include "objectdb/NetFichier.h"
#include "objectdb/OrdresReseau.h"

namespace basefiles {

using core::Integer;

namespace {

// The five header words at offset 4, nothing when they cannot all be read.
std::optional<std::array<core::Word, 5>> MotsEntete(core::TStream* AStream) {
  if (!AStream) return std::nullopt;
  const int64_t position = AStream->Position();
  std::array<core::Word, 5> mots{};
  AStream->SetPosition(4);
  const bool lus = AStream->Read(mots.data(), sizeof(mots)) == static_cast<Integer>(sizeof(mots));
  AStream->SetPosition(position);
  if (!lus) return std::nullopt;
  return mots;
}

}  // namespace

bool TVlqFormatterBrisquetAncien::EstConcerneEnLecture(core::Word ASignature, const String&,
                                                       core::IFormatter* AFormatter) {
  if (ASignature != 0xFFFF || !AFormatter) return false;
  const auto mots = MotsEntete(AFormatter->GetStream());
  return mots && (*mots)[0] <= 10 && (*mots)[1] == 0 && (*mots)[2] < 100 && (*mots)[3] < 100 && (*mots)[4] != 0;
}

objectdb::TypeInfosVersionFichier TVlqFormatterBrisquetAncien::InfosVersionFichier(
    core::TypeVersion& AVersion, objectdb::TypeProduitQuorvel& AProduit) {
  AProduit = GetProduitQuorvel();
  const auto mots = MotsEntete(GetStream());
  if (!mots) {
    AVersion = core::TypeVersion();
    return objectdb::TypeInfosVersionFichier::ivFormatInconnu;
  }
  AVersion = core::TypeVersion((*mots)[0], (*mots)[1], (*mots)[2], (*mots)[3]);
  return objectdb::TypeInfosVersionFichier::ivLues;
}

TRef<core::IErreur> TVlqFormatterBrisquetAncien::LireEnteteFichier() {
  const String nom = FNetFichier ? FNetFichier->GetNomFichier() : String();
  core::Word signature = 0;
  core::TStream* s = GetStream();
  core::TypeVersion version;
  objectdb::TypeProduitQuorvel produit;
  if (!s || s->Read(&signature, 2) != 2 ||
      InfosVersionFichier(version, produit) != objectdb::TypeInfosVersionFichier::ivLues)
    throw objectdb::EExceptionLectureStream(
        core::FormaterMessage(u"LireEnteteFichier %s : Erreur chargement", {nom}));
  throw objectdb::EExceptionLectureStream(core::FormaterMessage(
      u"Base Brisquet de la version %s : format ancien non pris en charge",
      {version.VersChaine(4)}));
}

objectdb::TInfosVersionFichier TListeNetFormatterClassAnalysee::InfosVersionFichier(const String& ANomFichier) {
  objectdb::TInfosVersionFichier infos = objectdb::TListeNetFormatterClass::InfosVersionFichier(ANomFichier);
  FDerniere = {ANomFichier, infos.Classe};
  return infos;
}

TListeNetFormatterClassAnalysee::TAnalyse TListeNetFormatterClassAnalysee::PrendreDerniereAnalyse() {
  return std::exchange(FDerniere, TAnalyse{});
}

void TListeNetFormatterClassBrisquet::InitialiserFormatters() {
  FNetFormatterEcriture = objectdb::ClasseNetFormatter<TVlqFormatterBrisquetMonoFichier>();
  FNetFormattersClassLecture = {objectdb::ClasseNetFormatter<TVlqFormatterBrisquetAncien>(),
                                objectdb::ClasseNetFormatter<TVlqFormatterBrisquetMonoFichier>()};
}

TRef<objectdb::IListeNetFormatterClass> ListeNetFormatterClassBrisquet() {
  return core::CreerRef<TListeNetFormatterClassBrisquet>();
}

}  // namespace basefiles
