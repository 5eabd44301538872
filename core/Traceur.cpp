#include "core/Traceur.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/FluxFichier.h"
#include "platform/Horloge.h"
#include "platform/PagesCode.h"

namespace core {

namespace {
String Ascii(const char* s) { return String(s, s + std::char_traits<char>::length(s)); }
}  // namespace

TCustomTraceur::TCustomTraceur() : FStream(std::make_unique<TMemoryStream>()) {}

TCustomTraceur::TCustomTraceur(const std::filesystem::path& ANomFichier) {
  try {
    std::error_code ec;
    const bool existe = std::filesystem::exists(ANomFichier, ec);
    auto f = std::make_unique<TFileStream>(ANomFichier, existe ? TModeFichier::LectureEcriture : TModeFichier::Creation);
    f->Seek(0, TOrigineFlux::soFromEnd);
    FStream = std::move(f);
    FEnMemoire = false;
  } catch (const std::exception&) {
    FStream = std::make_unique<TMemoryStream>();
  }
}

TCustomTraceur::~TCustomTraceur() = default;

String TCustomTraceur::TracerChaine(StringView AChaine) {
  if (!FActif || AChaine.empty()) return String();
  String ligne;
  if (FAvecNumerosDeLigne) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "[ %5d ] ", static_cast<int>(++FLigneCourante));
    ligne += Ascii(tampon);
  }
  if (FAvecDateEtHeure) {
    const double maintenant = platform::HorlogeCourante().Maintenant();
    int a, mo, j, h, mi, s, ms;
    platform::DecoderDate(maintenant, a, mo, j);
    platform::DecoderHeure(maintenant, h, mi, s, ms);
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%02d %02d:%02d:%02d | ", j, mo, a % 100, h, mi, s);
    ligne += Ascii(tampon);
  }
  const String retrait(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent < 0 ? 0 : FTailleIndent),
                       u' ');
  ligne += retrait;
  for (size_t i = 0; i < AChaine.size(); ++i) {
    ligne += AChaine[i];
    if (AChaine[i] == u'\n' && i > 0 && AChaine[i - 1] == u'\r') ligne += retrait;
  }
  ligne += u"\r\n";
  const std::string octets = platform::EncoderPageCode(ligne, platform::PageCode::Ansi1252);
  FStream->Write(octets.data(), static_cast<int64_t>(octets.size()));
  if (FOnTraceChangeEvent) FOnTraceChangeEvent(ligne);
  return ligne;
}

String TCustomTraceur::TracerDebutParagraphe(StringView, StringView ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

String TCustomTraceur::TracerFinParagraphe(StringView) { return String(); }

String TCustomTraceur::TracerAttribut(StringView ANomAttribut, StringView AValeur) {
  String texte(ANomAttribut);
  texte += u" = ";
  texte += AValeur;
  return TracerChaine(texte);
}

TCustomTraceur* GetTraceurParDefaut() {
  static const std::unique_ptr<TCustomTraceur> traceur = Creer<TCustomTraceur>();
  return traceur.get();
}

// ---------------------------------------------------------------------------
// TCustomTracable

TCustomTracable::TCustomTracable(IInterface*) : TObjetInterfacable(false) {}

String TCustomTracable::TracerAttributs(TCustomTraceur*) { return String(); }

String TCustomTracable::TracerElements(bool, TCustomTraceur*) { return String(); }

String TCustomTracable::TraceDebug() { return String(); }

String TracerClasse(ITracable& AObjet, StringView AClasse, bool AComplet, TCustomTraceur* ATraceur) {
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  String texte = t->TracerDebutParagraphe(u"classe", AClasse);
  t->SetIndentation(t->Indentation() + 1);
  texte += AObjet.TracerAttributs(t);
  texte += AObjet.TracerElements(AComplet, t);
  t->SetIndentation(t->Indentation() - 1);
  texte += t->TracerFinParagraphe(u"classe");
  return texte;
}

String TCustomTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return String();
  return TracerClasse(*this, ClassName(), AComplet, ATraceur);
}

bool TCustomTracable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ITracable>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

// ---------------------------------------------------------------------------
// TTraceSimple

String TTraceSimple::Formatter(StringView AFormat, const String* AArguments, size_t ANombre) {
  String texte;
  size_t suivant = 0;
  for (size_t i = 0; i < AFormat.size(); ++i) {
    if (AFormat[i] == u'%' && i + 1 < AFormat.size() && (AFormat[i + 1] == u's' || AFormat[i + 1] == u'd')) {
      if (suivant < ANombre) texte += AArguments[suivant++];
      ++i;
    } else {
      texte += AFormat[i];
    }
  }
  return texte;
}

String TTraceSimple::Tracer(StringView ACategorie, StringView ATexte) {
  String ligne(ACategorie);
  ligne += u" | ";
  ligne += ATexte;
  return GetTraceurParDefaut()->TracerChaine(ligne);
}

}  // namespace core
