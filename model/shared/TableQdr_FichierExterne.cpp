#include "model/shared/TableQdr_FichierExterne.h"

#include <array>
#include <fstream>
#include <iterator>

#include "core/CryptageInternet.h"

#include "platform/Collation.h"
#include "platform/Fichiers.h"

namespace model::shared {

void TXiFichierExterne::SetInstanciateurConfiguration(TInstanciateurConfigurationFichierExterne AInstanciateur) {
  FInstanciateurConfiguration = std::move(AInstanciateur);
  FConfiguration.reset();
}

void TXiFichierExterne::ResetConfiguration(const String& ANomBase) {
  FNomBaseConfiguration = ANomBase;
  FConfiguration.reset();
}

const TConfigurationFichierExterne* TXiFichierExterne::Configuration() {
  if (!FConfiguration && FInstanciateurConfiguration) FConfiguration = FInstanciateurConfiguration(FNomBaseConfiguration);
  return FConfiguration.get();
}

String TXiFichierExterne::GetRepertoireRacinePourGenre(Cardinal AGenre) {
  const TConfigurationFichierExterne* c = Configuration();
  return c ? c->GetRepertoireRacinePourGenre(AGenre) : String();
}

String TXiFichierExterne::GetRepertoireRacineOriginauxPourGenre(Cardinal AGenre) {
  const TConfigurationFichierExterne* c = Configuration();
  return c ? c->GetRepertoireRacineOriginauxPourGenre(AGenre) : String();
}

std::optional<std::filesystem::path> TXiFichierExterne::CheminFichier(Cardinal ANumero) {
  const TypeFichierExterne* f = Lire(ANumero);
  if (!f) return std::nullopt;
  const String racine = GetRepertoireRacinePourGenre(f->Genre);
  if (racine.empty()) return std::nullopt;
  return platform::CheminSousRacine(platform::VersChemin(racine), std::u16string_view(f->CheminRelatif));
}

namespace {
std::optional<std::string> LireOctets(const std::filesystem::path& AChemin) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(AChemin, ec)) return std::nullopt;
  std::ifstream in(AChemin, std::ios::binary);
  if (!in) return std::nullopt;
  // In blocks of the file's size: a byte-by-byte copy costs more than the checksum.
  std::string r;
  const auto taille = std::filesystem::file_size(AChemin, ec);
  if (!ec) {
    r.resize(static_cast<size_t>(taille));
    in.read(r.data(), static_cast<std::streamsize>(r.size()));
    r.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
  }
  // What was written meanwhile past the size seen.
  char tampon[65536];
  while (in.read(tampon, sizeof tampon) || in.gcount() > 0) r.append(tampon, static_cast<size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return r;
}
}  // namespace

String TXiFichierExterne::ChecksumDe(std::string_view AOctets) { return core::TCryptageInternet::HashageMd5AnsiString(AOctets); }

bool TXiFichierExterne::FichierSynchroneBase(Cardinal ANumero) {
  const TypeFichierExterne* f = Lire(ANumero);
  const auto chemin = CheminFichier(ANumero);
  if (!f || !chemin) return false;
  // Another size is out of step without reading the content.
  std::error_code ec;
  const auto taille = std::filesystem::file_size(*chemin, ec);
  if (!ec && static_cast<Int64>(taille) != f->Taille) return false;
  const auto octets = LireOctets(*chemin);
  return octets && static_cast<Int64>(octets->size()) == f->Taille && ChecksumDe(*octets) == f->Checksum;
}

std::unique_ptr<core::TFluxSerialisable, core::TLibereur> TXiFichierExterne::GetStream(Cardinal ANumero) {
  using CR = TypeCompteRenduActionFichierExterne;
  const TypeFichierExterne* f = Lire(ANumero);
  if (!f) TResultatFichierExterne::RaiseException(CR::CRFEX_ArticleInexistant);
  const auto chemin = CheminFichier(ANumero);
  const auto octets = chemin ? LireOctets(*chemin) : std::nullopt;
  if (!octets) TResultatFichierExterne::RaiseException(CR::CRFEX_FichierInexistant);
  if (static_cast<Int64>(octets->size()) != f->Taille || ChecksumDe(*octets) != f->Checksum)
    TResultatFichierExterne::RaiseException(CR::CRFEX_FichierDesynchroniseBase);
  auto flux = core::Creer<core::TFluxSerialisable>();
  flux->Write(octets->data(), static_cast<int64_t>(octets->size()));
  return flux;
}

String TXiFichierExterne::NomFichier(Cardinal ANumero) const {
  const String chemin = CheminRelatif(ANumero);
  const size_t p = chemin.find_last_of(u"\\/");
  return p == String::npos ? chemin : chemin.substr(p + 1);
}

TCardinalDynArray TXiFichierExterne::GetListeFichiersExternesDuGenre(Cardinal AGenre) {
  return NumerosArticlesDe(&TypeFichierExterne::Genre, AGenre);
}

bool TXiFichierExterne::FichierExisteDejaEnBase(Cardinal AGenre, StringView ACheminRelatif) const {
  for (Cardinal n : *this) {
    const TypeFichierExterne* f = Lire(n);
    if (f->Genre == AGenre && platform::ComparerSansCasse(f->CheminRelatif, ACheminRelatif) == 0) return true;
  }
  return false;
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteModifie(Cardinal ANumero, const TypeFichierExterne& ANouveau) const {
  const TypeFichierExterne* f = Lire(ANumero);
  return !f || f->Taille != ANouveau.Taille || f->Checksum != ANouveau.Checksum;
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteRenomme(Cardinal ANumero, const TypeFichierExterne& ANouveau) const {
  const TypeFichierExterne* f = Lire(ANumero);
  return !f || platform::ComparerSansCasse(f->CheminRelatif, ANouveau.CheminRelatif) != 0;
}

String TXiFichierExterne::MakeCheminRelatif(StringView AComplet, StringView ARacine) {
  const size_t coupe = ARacine.size() + 1;
  return coupe >= AComplet.size() ? String() : String(AComplet.substr(coupe));
}

std::optional<std::filesystem::path> TXiFichierExterne::CheminSousRacine(const std::filesystem::path& ARacine,
                                                                         Cardinal ANumero) const {
  const TypeFichierExterne* f = Lire(ANumero);
  if (!f) return std::nullopt;
  return platform::CheminSousRacine(ARacine, std::u16string_view(f->CheminRelatif));
}

String TResultatFichierExterne::MessageDe(TypeCompteRenduActionFichierExterne ACompteRendu) {
  static constexpr std::array<const char16_t*, 10> kMessages = {
      u"Succès",
      u"Erreur indéterminée",
      u"Le fichier externe n'existe pas dans la base",
      u"Le fichier externe est utilisé par un autre processus",
      u"Le fichier physique est desynchronisé des informations de la base",
      u"Erreur de copie de flux",
      u"L'article n'existe pas dans la base",
      u"Erreur lors de la création des répertoires",
      u"Erreur lors du renommage du fichier physique",
      u"Erreur lors de la suppression du fichier physique"};
  const auto code = static_cast<size_t>(ACompteRendu);
  return code < kMessages.size() ? String(kMessages[code]) : String(kMessages[1]);
}

void TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu) {
  throw core::EResultat(core::TRef<core::IResultat>(core::CreerRef<TResultatFichierExterne>(ACompteRendu)));
}

void TResultatFichierExterne::SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteCardinal(static_cast<Cardinal>(FCompteRendu));
}

void TResultatFichierExterne::DeserialiserTout(core::IFormatter* AFormatter,
                                               core::TypeClasseFormatSerialisation AFormat) {
  core::TResultat::DeserialiserTout(AFormatter, AFormat);
  Cardinal code = 0;
  if (AFormatter->ReadCardinal(code) >= 0) FCompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(code);
}

namespace {
// Known to the registry from start-up, so that a stream can make one.
const bool gDeclare = (core::TObjetSerialisable::Declarer<TResultatFichierExterne>(), true);
}  // namespace

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeFichierExterne);
