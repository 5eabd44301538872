#include "basefiles/VlqFormatterEntete.h"

#include <algorithm>
#include <string_view>

#include "basefiles/NetControleBaseVlq.h"
#include "objectdb/NetBase.h"
#include "objectdb/NetFichier.h"
#include "objectdb/OrdresReseau.h"
#include "platform/PagesCode.h"

namespace basefiles {

using core::TRef;

TypeEnteteFichierVlq LireEnteteFichierVlq(core::TStream* AStream, core::Int64 AOffset) {
  TypeEnteteFichierVlq r{};
  if (!AStream) return r;
  core::TRestaurerPosition restaurer(AStream);
  AStream->SetPosition(AOffset);
  if (AStream->Read(r.data(), static_cast<core::Integer>(r.size())) != static_cast<core::Integer>(r.size())) r.fill(0);
  return r;
}

objectdb::TypeInfosVersionFichier LireVersionEnteteNetFichier(core::TStream* AStream, core::TypeVersion& AVersion) {
  AVersion = core::TypeVersion();
  if (!AStream) return objectdb::TypeInfosVersionFichier::ivFormatInconnu;
  core::TRestaurerPosition restaurer(AStream);
  objectdb::TypeEnteteNetFichier entete{};
  AStream->SetPosition(0);
  if (AStream->Read(&entete, sizeof(entete)) != static_cast<core::Integer>(sizeof(entete)))
    return objectdb::TypeInfosVersionFichier::ivFormatInconnu;
  AVersion = entete.VersionBase();
  return objectdb::TypeInfosVersionFichier::ivLues;
}

std::optional<std::array<core::Word, 5>> MotsVersionAncienne(core::TStream* AStream, core::Int64 AOffset) {
  if (!AStream) return std::nullopt;
  core::TRestaurerPosition restaurer(AStream);
  std::array<core::Word, 5> mots{};
  AStream->SetPosition(AOffset);
  if (AStream->Read(mots.data(), sizeof(mots)) != static_cast<core::Integer>(sizeof(mots))) return std::nullopt;
  if (mots[0] > 10 || mots[1] != 0 || mots[2] >= 100 || mots[3] >= 100 || mots[4] != 0) return std::nullopt;
  return mots;
}

core::TypeVersion VersionDeMotsAnciens(const std::array<core::Word, 5>& AMots) {
  return core::TypeVersion(AMots[0], AMots[1], AMots[2], AMots[3]);
}

void EcrireIdentifiantEntete(const core::String& AIdentifiant, core::Byte (&AChamp)[40]) {
  std::fill(std::begin(AChamp), std::end(AChamp), core::Byte{0});
  std::string octets = platform::EncoderPageCode(AIdentifiant, platform::PageCode::Ansi1252);
  octets.resize(std::min<size_t>(octets.size(), 38));
  AChamp[0] = static_cast<core::Byte>(octets.size());
  std::copy(octets.begin(), octets.end(), AChamp + 1);
}

core::String LireIdentifiantEntete(const core::Byte (&AChamp)[40]) {
  const size_t longueur = std::min<size_t>(AChamp[0], 38);
  return platform::DecoderPageCode(std::string_view(reinterpret_cast<const char*>(AChamp + 1), longueur),
                                   platform::PageCode::Ansi1252);
}

objectdb::TypeInfosVersionFichier InfosVersionMotsAnciens(core::TStream* AStream, core::Int64 AOffset,
                                                          core::TypeVersion& AVersion) {
  const auto mots = MotsVersionAncienne(AStream, AOffset);
  AVersion = mots ? VersionDeMotsAnciens(*mots) : core::TypeVersion();
  return mots ? objectdb::TypeInfosVersionFichier::ivLues : objectdb::TypeInfosVersionFichier::ivFormatInconnu;
}

void ErreurLectureEnteteFichier(objectdb::TNetFichier* AFichier) {
  throw objectdb::EExceptionLectureStream(TRef<core::IResultat>(core::NouvelleErreur(core::FormaterMessage(
      u"LireEnteteFichier %s : Erreur chargement", {AFichier ? AFichier->GetNomFichier() : core::String()}))));
}

objectdb::TNetBase* NetBaseDuFichier(objectdb::TNetFichier* AFichier) {
  if (auto* controle = dynamic_cast<TVlqNetControleBase*>(AFichier)) return controle->NetBase();
  if (AFichier && AFichier->GetNombreDonnees() > 0)
    return dynamic_cast<objectdb::TNetBase*>(AFichier->GetNetDonnee(0)->NetBase());
  return nullptr;
}

}  // namespace basefiles
