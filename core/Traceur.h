#pragma once
// Tracing: TCustomTraceur turns trace items into text lines written to a
// stream (a file opened for appending, or memory), in the ANSI code page;
// objects answer ITracable through a TCustomTracable.
//
// A line: "[ %5d ] " (line numbers on), "dd/mm/yy hh:nn:ss | " (date and time
// on), the indentation (FIndentation x FTailleIndent blanks, repeated after
// every CR LF inside the text), the text, CR LF.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/DeclarationChemin.h"
#include "core/Flux.h"
#include "core/ObjetInterfacable.h"

namespace core {

class TCustomTraceur : public TObject {
 public:
  using TOnTraceChangeEvent = std::function<void(const String& ALigne)>;

  // In memory.
  TCustomTraceur();
  // Appends to the file, created when absent; memory when it cannot be opened.
  explicit TCustomTraceur(const std::filesystem::path& ANomFichier);
  ~TCustomTraceur() override;

  // The line written, or the empty string when inactive or AChaine is empty.
  String TracerChaine(StringView AChaine);
  String TracerDebutParagraphe(StringView ATypeParagraphe, StringView ANomParagraphe);
  String TracerFinParagraphe(StringView ATypeParagraphe);
  String TracerAttribut(StringView ANomAttribut, StringView AValeur);

  Integer Indentation() const { return FIndentation; }
  void SetIndentation(Integer AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }
  Integer TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(Integer AValeur) { FTailleIndent = AValeur; }
  bool Actif() const { return FActif; }
  void SetActif(bool AValeur) { FActif = AValeur; }
  bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
  bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
  Integer LigneCourante() const { return FLigneCourante; }
  void SetOnTraceChangeEvent(TOnTraceChangeEvent AEvenement) { FOnTraceChangeEvent = std::move(AEvenement); }
  TStream& Stream() { return *FStream; }
  // Whether the lines go to memory (no file, or the file could not be opened).
  bool EnMemoire() const { return FEnMemoire; }

 private:
  bool FActif = true;
  Integer FIndentation = 0;
  Integer FTailleIndent = 2;
  std::unique_ptr<TStream> FStream;
  bool FEnMemoire = true;
  Integer FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TOnTraceChangeEvent FOnTraceChangeEvent;
};

// The process-wide default tracer, in memory, created on first use.
TCustomTraceur* GetTraceurParDefaut();

struct ITracable : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  virtual bool GetTraceActive() = 0;
  virtual void SetTraceActive(bool AValeur) = 0;
  virtual String TracerAttributs(TCustomTraceur* ATraceur) = 0;
  virtual String TracerElements(bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual String Tracer(bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual String TraceDebug() = 0;
};

// The one body of ITracable::Tracer: the "classe" paragraph named AClasse
// holding the object's attributes then its elements, one level in. A nil
// ATraceur takes the default tracer.
String TracerClasse(ITracable& AObjet, StringView AClasse, bool AComplet, TCustomTraceur* ATraceur);

class TCustomTracable : public TObjetInterfacable, public virtual ITracable {
 public:
  // An owned object; the container is not kept.
  explicit TCustomTracable(IInterface* AConteneur = nullptr);

  bool GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
  String TracerAttributs(TCustomTraceur* ATraceur) override;
  String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  // A paragraph named after the class, attributes and elements one level in;
  // the empty text when tracing is off for this object. A nil tracer is the
  // default one.
  String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  String TraceDebug() override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  bool FTraceActive = true;
};

// One formatted line under a category, through the default tracer. Each "%s"
// or "%d" of the format takes the next argument.
class TTraceSimple : public TClasseNonInstanciable {
 public:
  template <class... A>
  static String FormatterEtTracer(StringView ACategorie, StringView AFormat, const A&... AArguments) {
    const String arguments[] = {String(), EnTexte(AArguments)...};
    return Tracer(ACategorie, Formatter(AFormat, arguments + 1, sizeof...(A)));
  }
  static String Formatter(StringView AFormat, const String* AArguments, size_t ANombre);
  static String Tracer(StringView ACategorie, StringView ATexte);

 private:
  static String EnTexte(StringView s) { return String(s); }
  static String EnTexte(const String& s) { return s; }
  static String EnTexte(const char16_t* s) { return String(s); }
  template <class N, class = std::enable_if_t<std::is_arithmetic_v<N>>>
  static String EnTexte(N n) {
    std::string s = std::to_string(n);
    return String(s.begin(), s.end());
  }
};

}  // namespace core
