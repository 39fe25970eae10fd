#!/usr/bin/env python3
"""Reads the bindings' sources with libclang and writes the parameter names of each bound function.

C++ keeps no parameter names at run time, so the binder's registry knows only types. This walks every translation
unit that binds something, finds each `.Method(...)` and `.Static(...)` of a `Class(...)` or `Namespace(...)` chain,
and takes the names from the declaration of the function or lambda that it binds. kavo-apidoc merges them into
docs/script-api.md.

Usage: parameter_names.py COMPILE_COMMANDS OUTPUT
"""

import json
import multiprocessing
import os
import shlex
import sys

import clang.cindex as ci

ci.Config.set_library_file("/usr/lib/llvm-19/lib/libclang-19.so.1")
K = ci.CursorKind
BUILDERS = {"Static": ".", "Method": ":"}
ROOTS = {"Class", "Namespace"}
FUNCTIONS = {K.CXX_METHOD, K.FUNCTION_DECL, K.FUNCTION_TEMPLATE, K.CONSTRUCTOR}


def arguments(entry):
    """The compile command without output, sanitizers and the precompiled header, which libclang can't reuse."""
    words = shlex.split(entry["command"])[1:]
    kept, i = [], 0
    while i < len(words):
        word = words[i]
        if word in ("-o", "-c"):
            i += 2
        elif word == "-Xclang" and i + 1 < len(words) and words[i + 1] in ("-include-pch", "-include"):
            i += 4
        elif word == "-Xclang":
            i += 2
        elif word.startswith(("-fsanitize", "-fno-sanitize", "-Winvalid-pch", "-W")):
            i += 1
        else:
            kept.append(word)
            i += 1
    return kept + ["-w", "-resource-dir", "/usr/lib/llvm-19/lib/clang/19"]


def literal(cursor):
    for node in cursor.walk_preorder():
        if node.kind == K.STRING_LITERAL and node.spelling.startswith('"'):
            return json.loads(node.spelling)
    return None


def bound_names(argument):
    """The parameter names of the lambda or function that a binding's second argument names."""
    for node in argument.walk_preorder():
        if node.kind == K.LAMBDA_EXPR:
            return [child.spelling for child in node.get_children() if child.kind == K.PARM_DECL]
        if node.kind == K.DECL_REF_EXPR and node.referenced is not None and node.referenced.kind in FUNCTIONS:
            return [parameter.spelling for parameter in node.referenced.get_arguments()]
    return None


def first_child(cursor):
    return next(cursor.get_children(), None)


def called_name(call):
    """The name of the function that a call calls. In a template a call through a dependent object has no spelling,
    so the name is read from the member reference: its last token."""
    if call.spelling:
        return call.spelling
    member = first_child(call)
    if member is None or member.kind != K.MEMBER_REF_EXPR:
        return ""
    if member.spelling:
        return member.spelling
    for child in member.get_children():
        if child.kind == K.OVERLOADED_DECL_REF:
            return child.spelling
    tokens = [token.spelling for token in member.get_tokens()]
    return tokens[-1] if tokens else ""


class Chains:
    """Finds the name given to `Class(...)` or `Namespace(...)` at the start of the chain that a binding is a link of,
    also through builders kept in variables or passed to helper functions."""

    def __init__(self, unit):
        self.calls = {}
        # Binders called in a loop over a list of them, each with the same builder.
        self.looped = {}
        for node in unit.cursor.walk_preorder():
            if node.kind == K.CALL_EXPR and node.referenced is not None:
                self.calls.setdefault(node.referenced.get_usr(), []).append(node)
                # A call of a function template names its specialisation; the parameters are the template's.
                template = ci.conf.lib.clang_getSpecializedCursorTemplate(node.referenced)
                if template is not None and not template.kind.is_invalid():
                    self.calls.setdefault(template.get_usr(), []).append(node)
            if node.kind == K.CXX_FOR_RANGE_STMT:
                inside = list(node.walk_preorder())
                roots = {literal(call) for call in inside if call.kind == K.CALL_EXPR and call.spelling in ROOTS}
                if len(roots) == 1:
                    for reference in inside:
                        if reference.kind == K.DECL_REF_EXPR and reference.referenced is not None and \
                                reference.referenced.kind == K.FUNCTION_DECL:
                            self.looped[reference.referenced.get_usr()] = next(iter(roots))

    def root(self, expression, depth=0):
        """Every name that the chain can start with: a helper that binds through a parameter may be called with
        several."""
        if expression is None or depth > 200:
            return []
        kind = expression.kind
        if kind == K.STRING_LITERAL and expression.spelling.startswith('"'):
            return [json.loads(expression.spelling)]
        if kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
            return self.root(first_child(expression), depth + 1)
        if kind == K.CALL_EXPR:
            name = called_name(expression)
            if name in ROOTS:
                found = literal(expression)
                if found:
                    return [found]
                given = [child for child in expression.get_children() if child.kind == K.DECL_REF_EXPR]
                return self.root(given[-1], depth + 1) if given else []
            if name == "":
                return self.root(first_child(expression), depth + 1)
            if expression.referenced is not None and expression.referenced.kind == K.CONSTRUCTOR:
                given = list(expression.get_arguments())
                return self.root(given[0], depth + 1) if given else []
            member = first_child(expression)
            if member is not None and member.kind == K.MEMBER_REF_EXPR:
                return self.root(first_child(member), depth + 1)
            # A helper that adds members to the builder that it is given and returns it.
            given = list(expression.get_arguments())
            return self.root(given[0], depth + 1) if given else []
        if kind == K.DECL_REF_EXPR and expression.referenced is not None:
            declaration = expression.referenced
            if declaration.kind == K.VAR_DECL:
                children = [child for child in declaration.get_children() if child.kind.is_expression()]
                return self.root(children[-1], depth + 1) if children else []
            if declaration.kind == K.PARM_DECL:
                function = declaration.semantic_parent
                # A function template's cursor lists its parameters only among its children.
                parameters = [child for child in function.get_children() if child.kind == K.PARM_DECL]
                index = [p.get_usr() for p in parameters].index(declaration.get_usr())
                names = []
                for call in self.calls.get(function.get_usr(), []):
                    given = list(call.get_arguments())
                    if index < len(given):
                        names += [name for name in self.root(given[index], depth + 1) if name not in names]
                if names:
                    return names
                looped = self.looped.get(function.get_usr())
                return [looped] if looped else []
        return []


def scan(entry):
    path = entry["file"]
    try:
        unit = ci.Index.create().parse(path, args=arguments(entry))
    except ci.TranslationUnitLoadError:
        return path, []
    chains, found = Chains(unit), []
    for node in unit.cursor.walk_preorder():
        if node.kind != K.CALL_EXPR or called_name(node) not in BUILDERS:
            continue
        if node.location.file is None or node.location.file.name != path:
            continue
        given = list(node.get_arguments())
        if len(given) < 2:
            continue
        member, names, owners = literal(given[0]), bound_names(given[1]), chains.root(node)
        if member and names is not None and any(names):
            for owner in owners:
                found.append((given[0].location.line, given[0].location.column, owner, BUILDERS[called_name(node)],
                              member, names))
    return path, sorted(found)


def main():
    commands, output = sys.argv[1], sys.argv[2]
    source = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
    entries = []
    for entry in json.load(open(commands)):
        path = entry["file"]
        if not path.startswith(os.path.join(source, "src")) or not path.endswith(".cpp"):
            continue
        text = open(path, encoding="utf-8").read()
        if ".Method(" in text or ".Static(" in text:
            entries.append(entry)
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        results = sorted(pool.map(scan, entries))
    lines = []
    for _, found in results:
        for _, _, owner, kind, member, names in found:
            lines.append("\t".join([owner, kind, member, ",".join(names)]))
    with open(output, "w", encoding="utf-8") as file:
        file.write("# Parameter names of bound functions, read from their declarations by parameter_names.py.\n")
        file.write("# Class, '.' or ':', member, names. Regenerated by scripts/update-api-doc; do not edit.\n")
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
